#pragma once

#include "demoreplies.h"

namespace fake {

// The stock: the lines of articles in stock, gone out and scrapped.
class DemoStock {
public:
    explicit DemoStock(DemoReplies &replies) : m_replies(replies) { }

    // The roads.
    Reply stockMovement(const Request &request); // "enrArticle": a line of stock, new, corrected or moved
    Reply stockDeleted(const Request &request); // "supprArticle": a line of stock deleted

private:
    DemoReplies &m_replies;
};

} // namespace fake

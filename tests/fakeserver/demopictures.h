#pragma once

#include "demoreplies.h"

namespace fake {

// The gallery of pictures of each establishment.
class DemoPictures {
public:
    explicit DemoPictures(DemoReplies &replies) : m_replies(replies) { }

    // The roads.
    Reply galleryImageAdded(const Request &request); // "enrImagesloaded": a picture of the gallery
    Reply galleryImageDeleted(const Request &request); // "supprImageGalerie"

private:
    DemoReplies &m_replies;
};

} // namespace fake

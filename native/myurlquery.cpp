/*
 * Builds the query holder under its Qt parent, which deletes it.
 */
#include "myurlquery.h"

MyUrlQuery::MyUrlQuery(QObject *parent)
    : QObject(parent)
{
}

MyUrlQuery::~MyUrlQuery() = default;

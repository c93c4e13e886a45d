#include "field.h"

Field::Field(QObject *parent)
    : QObject(parent)
{
}

// --- Text, numbers and JSON (twins of Backend's) ---


// --- Dates (twins of Backend's) ---


// --- Validation results and form layout ---


// --- Placeholders, fonts and colours ---


// --- Script calls ---


// --- Files, PDF and packages ---

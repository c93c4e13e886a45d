.pragma library

// Attached files of a form: the records {filename, supprimer, choisi} of a file box's list,
// and the parts through which a form sends its pictures and documents.
//
// `choisi` records where an entry came from: true only for a file the user chose in this
// session. Rows that a screen fills from the server's records carry no `choisi`, so they
// count as the server's, whatever their text. Only chosen entries are ever read from disk
// and uploaded; every other entry goes back to the server by name only. Pictures follow the
// same rule: a picture's `choisi` is its picker's `choisie`.

// A name the server gives its own files: it begins with "http", letter case ignored.
function isServerName(name) {
    return String(name === undefined || name === null ? "" : name).toLowerCase().startsWith("http")
}

// The text after the last "/" or "\" of a path or URL ("" for an empty text).
function baseName(name) {
    const text = String(name === undefined || name === null ? "" : name)
    return text.substring(Math.max(text.lastIndexOf("/"), text.lastIndexOf("\\")) + 1)
}

// A row as a plain object, from a list model or an array.
function rowAt(rows, i) {
    const r = typeof rows.get === "function" ? rows.get(i) : rows[i]
    return {
        "filename": r.filename === undefined || r.filename === null ? "" : String(r.filename),
        "supprimer": r.supprimer === true,
        "choisi": r.choisi === true
    }
}

function countOf(rows) {
    if (!rows)
        return 0
    return typeof rows.count === "number" ? rows.count : (rows.length || 0)
}

// An entry that will be uploaded: chosen here, and not named like a server file.
function isChosenLocal(row) {
    return row.choisi === true && !isServerName(row.filename)
}

// Appends one chosen entry per URL, in the dialog's order (a file chosen twice is listed twice).
function appendChosen(model, urls) {
    for (let i = 0; i < (urls ? urls.length : 0); ++i)
        model.append({ "filename": String(urls[i]), "supprimer": false, "choisi": true })
    return model.count
}

// The delete glyph: a chosen entry leaves the list; any other is marked for deletion on the
// server and stays (hidden) so the next save can tell the server to drop it.
function removeEntry(model, idx) {
    if (idx < 0 || idx >= model.count)
        return false
    if (isChosenLocal(rowAt(model, idx)))
        model.remove(idx)
    else
        model.setProperty(idx, "supprimer", true)
    return true
}

// The file name of an entry still in use, "" for a marked or missing one.
function link(model, idx) {
    if (idx < 0 || idx >= countOf(model))
        return ""
    const row = rowAt(model, idx)
    return row.supprimer ? "" : row.filename
}

// Whether an entry is shown: marked entries keep their place with no size.
function isShown(supprimer) {
    return supprimer !== true
}

// Moves every row of `from` to the end of `to`, first to last.
function moveRows(from, to) {
    while (countOf(from) > 0) {
        to.append(rowAt(from, 0))
        from.remove(0)
    }
}

// [server list, chosen list]: the server's entries by file name, marked ones included, then
// the chosen entries as listed. `skipEmpty` leaves out chosen entries without a name.
function fileLists(rows, skipEmpty) {
    const server = [], chosen = []
    for (let i = 0; i < countOf(rows); ++i) {
        const row = rowAt(rows, i)
        if (isChosenLocal(row)) {
            if (!(skipEmpty && row.filename === ""))
                chosen.push({ "filename": row.filename, "supprimer": row.supprimer })
        } else {
            server.push({ "filename": baseName(row.filename), "supprimer": row.supprimer })
        }
    }
    return [server, chosen]
}

// A picture already on the server: its name begins with "http", letter case ignored.
function pictureOnServer(source) {
    return isServerName(source)
}

// Only a local file URL, as the picture dialog and the camera give, is ever read from disk.
function isLocalFileUrl(source) {
    return String(source === undefined || source === null ? "" : source).toLowerCase().startsWith("file:")
}

// The part of one picture. Only a picture that the user chose in this session (`choisi`
// exactly true: the picker's dialog or its `choisir`) and that is a local file is read from
// disk, as a file part. Any other picture is the server's, whatever its text ("file:///…",
// a relative path, a URL): it goes back by its file name as text, never read. No picture
// gives an empty text.
function picturePart(name, source, choisi) {
    const text = String(source === undefined || source === null ? "" : source)
    if (choisi === true && isLocalFileUrl(text))
        return { "name": name, "datas": text, "file": true }
    return { "name": name, "datas": text === "" ? "" : baseName(text), "file": false }
}

// The picture a save or a deletion names, as { source, choisi } for picturePart: the one chosen
// in this session, else the record's (`enregistree`), which goes back by name even when it
// did not load and the box dropped it.
function pictureToSend(source, choisie, enregistree) {
    const texte = (v) => v === undefined || v === null ? "" : String(v)
    return choisie === true ? { "source": texte(source), "choisi": true }
                            : { "source": texte(enregistree), "choisi": false }
}

// The two parts of a document list: "x" + name holds the server's list as JSON text, name
// the chosen files (a file part per entry), or the text "[]" when none was chosen.
function fileListParts(name, rows, skipEmpty) {
    const lists = fileLists(rows, skipEmpty)
    const chosen = lists[1]
    return [
        { "name": "x" + name, "datas": JSON.stringify(lists[0]), "file": false },
        chosen.length > 0 ? { "name": name, "datas": JSON.stringify(chosen), "file": true }
                          : { "name": name, "datas": "[]", "file": false }
    ]
}

// Every part of a save, in order: description = { pictures: [{name, source, choisi}],
// documents: [{name, files (a file box's list or an array of records), skipEmpty}] }.
function uploadParts(description) {
    let parts = []
    const pictures = description && description.pictures ? description.pictures : []
    const documents = description && description.documents ? description.documents : []
    for (let i = 0; i < pictures.length; ++i)
        parts.push(picturePart(pictures[i].name, pictures[i].source, pictures[i].choisi))
    for (let j = 0; j < documents.length; ++j)
        parts = parts.concat(fileListParts(documents[j].name, documents[j].files, documents[j].skipEmpty === true))
    return parts
}

// UploadPart: adds the parts of `description` (see uploadParts) to a multipart body.
function UploadPart(backend, multipart, description) {
    const parts = uploadParts(description)
    for (let i = 0; i < parts.length; ++i)
        backend.addHttpPart(parts[i].name, parts[i].datas, parts[i].file, multipart)
    return parts
}

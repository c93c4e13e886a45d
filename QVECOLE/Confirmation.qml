import QtQuick

// The question before a deletion or anything that wipes stored data: the action runs only
// on "Oui", with the value captured when the question was asked (the record the user meant,
// whatever is current when they answer).
//   Confirmation { id: confirmer_suppr; text: "Souhaitez-vous supprimer ... ?" }
//   confirmer_suppr.demander((id) => supprimer(id), idCourant)
MyQuestionDialog {
    id: confirmation

    property var action: null
    property var capture: undefined
    // Whether a question waits for its answer.
    readonly property bool enAttente: action !== null

    // Asks; `question`, when given, becomes the dialog's text.
    function demander(fonction, valeur, question) {
        action = typeof fonction === "function" ? fonction : null
        capture = valeur
        if (question !== undefined && question !== null)
            text = question
        open()
    }

    function oublier() {
        action = null
        capture = undefined
    }

    title: "Confirmation"
    onYes: {
        const fonction = action
        const valeur = capture
        oublier()
        if (fonction)
            fonction(valeur)
    }
    onNo: oublier()
    onClosed: oublier()
}

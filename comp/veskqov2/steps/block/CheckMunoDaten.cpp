/*
 * Checks the receipt references of a block from the general to the particular: first whether they
 * are permitted at all, then the MunoId, the VerifikationsId and last each ReferenzId with its
 * field. The first failure ends the check and gives the code. ReferenzIdCheck gathers the forms
 * and ids met so far and lives for one block, so ids are compared within a block but not between
 * blocks.
 */
#include "comp/veskqov2/steps/block/CheckMunoDaten.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "comp/veskqov2/logging/Log.h"
#include "comp/veskqov2/steps/block/MunoFormats.h"
#include "runtime/interfaces/meta/MetaKeys.h"
#include "util/ResultCode.h"
#include "util/text/CaseMapping.h"
#include "util/text/StringUtils.h"

namespace vesk::qov2 {
namespace {

/// Marks a data kind that takes receipt references.
constexpr std::string_view kMunoAnnotation = "MUNO_DV";
/// Marks a form or a field that takes no ReferenzId.
constexpr std::string_view kNoMunoAnnotation = "KEINE_MUNO_NUTZDATEN_FELDER";

// Counted in bytes, which equals characters in an id that passes, since checkVerifikationsId
// admits only ASCII. 250 bytes pass, 251 do not.
constexpr std::size_t kMaxVerifikationsIdLength = 250;

// A request without a test marker is never in the list, not even in an empty one, which otherwise
// admits every marker. Entries must match exactly: "A|B" admits "A" and "B", but not "a".
bool isTestmerkerInList(std::string_view testmerker, std::string_view list) {
    if (testmerker.empty()) {
        return false;
    }
    const std::vector<std::string> entries = util::split(list, "|");
    return list.empty() || std::ranges::find(entries, testmerker) != entries.end();
}

int checkMunoId(std::string_view munoId, std::string_view ticket) {
    if (munoId.empty()) {
        logDebug("MunoDaten: Nutzdatenblock \"", ticket, "\" enthaelt MUNO-bezogene Angaben, aber keine MunoId");
        return util::VESK_IO_READER_KEINE_MUNOID;
    }
    if (!isValidMunoId(munoId)) {
        logDebug("MunoDaten: Ungueltig formatierte MunoId in Nutzdatenblock \"", ticket, '"');
        return util::VESK_IO_READER_MUNOID_UNGUELTIG;
    }
    return util::VESK_OK;
}

int checkVerifikationsId(std::string_view verifikationsId, std::string_view ticket) {
    const bool tooLong = verifikationsId.size() > kMaxVerifikationsIdLength;
    // Admits printable ASCII without the blank. Bytes above 127 fail whether char is signed or
    // not: they are either negative and thus below '!', or above '~'. An empty id passes, as it
    // has no byte to refuse.
    if (tooLong || std::ranges::any_of(verifikationsId, [](char byte) { return byte < '!' || byte > '~'; })) {
        logDebug("MunoDaten: VerifikationsId in Nutzdatenblock \"", ticket, "\" enthaelt ",
                 tooLong ? "zu viele Zeichen" : "unerlaubte Zeichen");
        return util::VESK_IO_READER_MUNO_VERIFIKATIONSID_UNGUELTIG;
    }
    return util::VESK_OK;
}

/// Checks the ReferenzIds of one block, one after the other.
class ReferenzIdCheck {
public:
    // Keeps references to the model and the block, so both must outlive this object.
    ReferenzIdCheck(const rt::IMetaDatenartVZApp& model, const QOVDaten& block) : model_(model), block_(block) {}

    // Uniqueness comes last, so only ids that have passed the other checks are remembered. The
    // form is checked before the field, and a ban on either is enough to refuse the reference.
    int check(const rt::IIdentifier& feld, const std::string& referenzId) {
        if (const int code = checkReference(feld, referenzId); code != util::VESK_OK) {
            return code;
        }
        if (const int code = checkVordruck(feld); code != util::VESK_OK) {
            return code;
        }
        if (const int code = checkEntity(rt::findMetaFeld, feld.getName(), "Metafeld", feld); code != util::VESK_OK) {
            return code;
        }
        return checkUnique(referenzId);
    }

private:
    int checkReference(const rt::IIdentifier& feld, const std::string& referenzId) const {
        if (std::string reason; !isValidUuid(referenzId, reason)) {
            logDebug("MunoDaten: Nutzdatenblock \"", block_.getNutzdatenTicket(), "\", ReferenzID von Feld \"",
                     getIndexedPath(feld), "\" ist nicht im UUID-Format: ", reason);
            return util::VESK_IO_READER_MUNO_REFERENZID_UNGUELTIG;
        }
        // A reference is a statement about a value, so a well-formed id on a field without one
        // gets the same code as a malformed id.
        if (block_.getWert(&feld).empty()) {
            logDebug("MunoDaten: Nutzdatenblock \"", block_.getNutzdatenTicket(), "\", fuer das Feld \"",
                     getIndexedPath(feld), "\" wurde eine ReferenzId aber kein Wert angegeben.");
            return util::VESK_IO_READER_MUNO_REFERENZID_UNGUELTIG;
        }
        return util::VESK_OK;
    }

    int checkVordruck(const rt::IIdentifier& feld) {
        const std::string vordruck = getRootElementName(feld);
        if (vordruck.empty()) {
            logError("Name des Vordrucks konnte nicht bestimmt werden");
            return util::VESK_GLOBAL_INTERNER_FEHLER;
        }
        // A form seen before must have passed, because a refusal would have ended the check of the
        // block. Skipping it saves the lookup for each further field of the same form.
        if (!seenVordrucke_.insert(vordruck).second) {
            return util::VESK_OK;
        }
        // The model is asked for the form by its path from the root, so a form "A" is sought as
        // "/A".
        return checkEntity(rt::findMetaContainer, '/' + vordruck, "Metacontainer", feld);
    }

    /// Whether the form or field at `path` lets `feld` carry a ReferenzId.
    template <typename Find>
    int checkEntity(Find find, std::string_view path, std::string_view kind, const rt::IIdentifier& feld) const {
        const rt::IParameterizedMetaEntity* entity = nullptr;
        try {
            entity = find(model_, path);
        } catch (const boost::bad_any_cast&) {
            // An answer of another type is as good as none.
        }
        // A form or field that the model does not yield is an internal error here and does not
        // pass, since nothing then says whether a reference is allowed.
        if (entity == nullptr) {
            logError("Kann nicht auf ", kind, " zugreifen");
            return util::VESK_GLOBAL_INTERNER_FEHLER;
        }
        if (rt::findAnnotation(*entity, kNoMunoAnnotation)) {
            logDebug("MunoDaten: Fuer das Feld \"", feld.getName(), "\" darf keine ReferenzId angegeben werden.");
            return util::VESK_IO_READER_MUNO_REFERENZID_NICHT_ERLAUBT;
        }
        return util::VESK_OK;
    }

    int checkUnique(std::string_view referenzId) {
        // isValidUuid accepts both letter cases, so ids are compared in small letters: two that
        // differ only in "AB" and "ab" are duplicates.
        if (!seenReferenzIds_.insert(util::toLower(referenzId)).second) {
            logDebug("MunoDaten: Der Nutzdatenblock \"", block_.getNutzdatenTicket(),
                     "\" enthaelt mehrfach vorkommende ReferenzIDs");
            return util::VESK_IO_READER_MUNO_REFERENZIDS_NICHT_EINDEUTIG;
        }
        return util::VESK_OK;
    }

    const rt::IMetaDatenartVZApp& model_;
    const QOVDaten& block_;
    std::set<std::string> seenVordrucke_;
    std::set<std::string> seenReferenzIds_;
};

int checkReferenzIds(const rt::IMetaDatenartVZApp& model, const QOVDaten& block) {
    // Must be created outside the loop: its sets have to last over all references of the block, or
    // duplicates would go unnoticed.
    ReferenzIdCheck referenzIds(model, block);
    for (auto it = block.getMunoDaten().createIterator(); it->hasNext(); it->next()) {
        if (const int code = referenzIds.check(*it->getIdentifier(), it->getWert()); code != util::VESK_OK) {
            return code;
        }
    }
    return util::VESK_OK;
}

}  // namespace

int CheckMunoDaten::run(const iface::IProcessingParameters& parameters, QOVDaten& block, const StepContext& /*context*/,
                        iface::IResultCollector& /*results*/) {
    const QOVMunoDaten& munoDaten = block.getMunoDaten();
    if (munoDaten.isEmpty()) {
        return util::VESK_OK;
    }
    // Permission precedes the formats, so references that are not permitted give
    // VESK_IO_READER_MUNO_FEHLER even when they are malformed as well.
    if (const int code = checkPermission(parameters.getTransferDaten()); code != util::VESK_OK) {
        return code;
    }
    const std::string& ticket = block.getNutzdatenTicket();
    if (const int code = checkMunoId(munoDaten.getMunoId(), ticket); code != util::VESK_OK) {
        return code;
    }
    if (const int code = checkVerifikationsId(munoDaten.getVerifikationsId(), ticket); code != util::VESK_OK) {
        return code;
    }
    return checkReferenzIds(model_, block);
}

int CheckMunoDaten::checkPermission(const iface::ITransferDaten& transferDaten) const {
    // Without allowed_ the test marker no longer matters, and without restricted_ the list is
    // ignored. With both set and an empty list, a request with any test marker passes this test
    // and one without a marker is refused.
    if (!allowed_ || (restricted_ && !isTestmerkerInList(transferDaten.getTestmerker(), testmerker_))) {
        logError(
            "Fuer diese Kombination von Datenart und Testmerker duerfen keine MUNO-bezogenen Angaben gemacht werden");
        return util::VESK_IO_READER_MUNO_FEHLER;
    }
    // The settings alone do not suffice: the data kind itself must carry the annotation too.
    if (!rt::findAnnotation(model_, kMunoAnnotation)) {
        logError("Fuer diese Datenart duerfen keine MUNO-bezogenen Angaben gemacht werden");
        return util::VESK_IO_READER_MUNO_FEHLER;
    }
    return util::VESK_OK;
}

}  // namespace vesk::qov2

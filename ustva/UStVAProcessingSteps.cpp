/*
 * Assembles the processing of a request as a tree of steps and then runs it. The constructor makes
 * the decisions, such as which version notation applies, from the validator's model and the
 * processing info. Checks of the request come first; a loop step owns the list of steps for a
 * single block; the recipient's enrichment follows. Steps run in the order in which they are
 * added, so moving an add call changes the processing.
 */
#include "ustva/UStVAProcessingSteps.h"

#include <memory>
#include <string_view>
#include <utility>

#include "comp/veskqov2/steps/LoopNutzdaten.h"
#include "comp/veskqov2/steps/block/CheckContent.h"
#include "comp/veskqov2/steps/block/CheckEingefuegtKennzeichen.h"
#include "comp/veskqov2/steps/block/CheckEmpfaenger.h"
#include "comp/veskqov2/steps/block/CheckMunoDaten.h"
#include "comp/veskqov2/steps/block/CheckNdhZusatzInfo.h"
#include "comp/veskqov2/steps/block/CheckStNr.h"
#include "comp/veskqov2/steps/enrichment/AnreichernEmpfaenger.h"
#include "comp/veskqov2/steps/enrichment/AnreichernKennzahl09.h"
#include "comp/veskqov2/steps/request/CheckMaxNumSammeldaten.h"
#include "comp/veskqov2/steps/request/CheckNutzdatenTickets.h"
#include "comp/veskqov2/steps/request/CheckPrintWriteAccess.h"
#include "comp/veskqov2/steps/request/CheckSammeldaten.h"
#include "comp/veskqov2/steps/request/CompareBundesland.h"
#include "comp/veskqov2/steps/request/CompareContent.h"
#include "comp/veskqov2/steps/validation/QovValidator.h"
#include "util/ResultCode.h"
#include "util/text/StringUtils.h"

namespace vesk::ustva {

using namespace qov2;

namespace {

// These are element names inside the tax case and go into the paths unchanged.
constexpr std::string_view kReturnKinds[] = {"Umsatzsteuervoranmeldung", "Dauerfristverlaengerung",
                                             "Umsatzsteuersondervorauszahlung"};

/// Until the year before, the payload's version ends in "01" and the payload names its kind.
constexpr int kFirstYearOfPlainVersion = 2021;
constexpr int kErrorWrongArt = 150;
constexpr int kErrorWrongVersion = 170;

/// Adds a `Step` over the field of this name for each kind of return.
template <typename Step>
void addForEachReturnKind(NutzdatenProcessingSteps& steps, std::string_view feldName) {
    // The payload is not known yet, so a step is added for all three kinds, whichever the block
    // contains. For "Kz09" the second path is
    // /Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Kz09; it has four elements, as many as
    // the index list has entries.
    for (const std::string_view kind : kReturnKinds) {
        std::string path = std::string("/Anmeldungssteuern/Steuerfall/").append(kind).append("/").append(feldName);
        steps.add(std::make_unique<Step>(QOVIdentifier(std::move(path), {1, 1, 1, 1})));
    }
}

// The suffix goes into both the expected value and the message, so the two cannot disagree. Year
// "2020" with suffix "01" expects "202001" and announces yyyy01; year "2024" with no suffix
// expects "2024".
std::unique_ptr<CheckContent> makeVersionCheck(const std::string& year, const std::string& suffix) {
    return std::make_unique<CheckContent>(
        "nutzdatenVersion", &QOVDaten::getNutzdatenVersion, year + suffix, kErrorWrongVersion,
        "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy" + suffix +
            ". Das Jahr yyyy muss der Jahresangabe im Steuerfallabschnitt entsprechen.");
}

void addRootAttributeChecks(NutzdatenProcessingSteps& steps, const rt::IMetaDatenartVZApp& model) {
    // Kept as text for building the version; the number serves the comparison alone. If no digit
    // is left, std::stoi throws, and so the constructor of the steps does too.
    const std::string year = util::removeNonDigits(rt::getProperty(model, rt::KEY_VZ));
    if (std::stoi(year) >= kFirstYearOfPlainVersion) {
        // The year 2021 itself already takes this branch, and the kind is then not checked at all.
        steps.add(makeVersionCheck(year, ""));
        return;
    }
    steps.add(makeVersionCheck(year, "01"));
    steps.add(std::make_unique<CheckContent>(
        "nutzdatenArt", &QOVDaten::getNutzdatenArt, rt::getProperty(model, rt::KEY_Datenart), kErrorWrongArt,
        "Die im Attribut 'art' des Elements 'Anmeldungssteuern' angegebene Anmeldesteuerart passt nicht zur Datenart "
        "im Transferheader."));
}

// These comparisons are given a getter and an error code but no expected value, unlike
// CheckContent: the blocks are measured against each other.
std::unique_ptr<NutzdatenComparisons> makeComparisons() {
    auto comparisons = std::make_unique<NutzdatenComparisons>("UStVA-Sammeldaten-Vergleich");
    comparisons->add(std::make_unique<CompareBundesland>(util::VESK_GLOBAL_BUNDESLAENDER_UNEINHEITLICH));
    comparisons->add(std::make_unique<CompareContent>("NutzdatenHeader/@version", &QOVDaten::getNutzdatenHeaderVersion,
                                                      util::VESK_GLOBAL_NUTZDATENHEADERVERSIONEN_UNEINHEITLICH));
    return comparisons;
}

std::unique_ptr<NutzdatenProcessingSteps> makeBlockSteps(const rt::ITRValidator& validator,
                                                         const DataProcessingInfo& info) {
    // The validator has to supply a model, as it is dereferenced at once.
    const rt::IMetaDatenartVZApp& model = *validator.getMetaDatenartVZApp();
    auto steps = std::make_unique<NutzdatenProcessingSteps>("");
    steps->add(std::make_unique<CheckNdhZusatzInfo>());
    steps->add(std::make_unique<CheckMunoDaten>(model, /*allowed=*/false, /*restricted=*/false, /*testmerker=*/""));
    addRootAttributeChecks(*steps, model);
    addForEachReturnKind<CheckStNr>(*steps, "Steuernummer");
    steps->add(std::make_unique<CheckEingefuegtKennzeichen>(model));
    steps->add(std::make_unique<QovValidator>(validator, /*leereKontextePruefen=*/true));
    // Placed behind QovValidator, so validation sees Kz09 as it was delivered and not as enriched.
    // With three steps here and three for the tax number, a block passes through 12 steps from
    // 2021 on and 13 before.
    addForEachReturnKind<AnreichernKennzahl09>(*steps, "Kz09");
    steps->add(std::make_unique<CheckEmpfaenger>(info));
    return steps;
}

}  // namespace

UStVAProcessingSteps::UStVAProcessingSteps(const rt::ITRValidator& validator, const std::string& name,
                                           const DataProcessingInfo& info)
    : steps_(name + "-Verarbeitung") {
    steps_.add(std::make_unique<CheckMaxNumSammeldaten>(info));
    steps_.add(std::make_unique<CheckNutzdatenTickets>());
    steps_.add(std::make_unique<CheckPrintWriteAccess>());
    steps_.add(std::make_unique<CheckSammeldaten>(makeComparisons()));
    // The loop takes ownership of the block steps, which are built once and reused for each block.
    steps_.add(std::make_unique<LoopNutzdaten>(makeBlockSteps(validator, info)));
    steps_.add(std::make_unique<AnreichernEmpfaenger>());
}

int UStVAProcessingSteps::run(iface::IDataProcessingRequest& request, const StepContext& context,
                              iface::IResultCollector& results) {
    return steps_.run(request, context, results);
}

}  // namespace vesk::ustva

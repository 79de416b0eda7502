/*
 * Sets up the state for checking one block and runs the formal check on it. checkFormal hands this
 * object to a FormalCheck, which fills the value store and calls back into the two report methods
 * with its findings. The store must have its data before that, since FormalCheck throws without it
 * and the report methods dereference it.
 */
#include "runtime/validation/CheckCommand.h"

#include <string>
#include <utility>

#include "runtime/format/FormalError.h"
#include "runtime/validation/FormalCheck.h"

namespace tolvarrules_54_0 {

// Members are initialised in declaration order. darstellung_ reads the member parameter_, because
// the argument has already been moved from by then.
CheckCommand::CheckCommand(ValidierungsParameter parameter, const IMetaDataValidierung& metaDaten, ILogger& logger)
    : logger_(logger),
      parameter_(std::move(parameter)),
      darstellung_(metaDaten.getDezimaltrenner(), parameter_.darstellungsInformation, metaDaten.getVZJahr()),
      metaDaten_(metaDaten),
      werteSpeicher_(metaDaten, parameter_, darstellung_) {}

void CheckCommand::checkFormal(IErgebnis& ergebnis) {
    if (logger_.isDebugEnabled()) {
        logger_.debug("Starte die formale Pruefung");
    }
    const auto start = logger_.startTimer();
    tolerierteFehler_ = FormalCheck(*this, ergebnis).run();
    logger_.logDuration("Die formale Pruefung benoetigt ", start);
}

void CheckCommand::reportFormalError(IErgebnis& ergebnis, const IIdentifier& feld, std::string_view errorKey,
                                     std::string_view text) const {
    if (isFormaleFehlerMelden()) {
        addFormalError(ergebnis, errorKey, feld, insertFieldName(text, *werteSpeicher_.getDaten(), feld),
                       /*suppress=*/false);
    }
}

void CheckCommand::logAndReportFormalError(IErgebnis& ergebnis, const IIdentifier& feld, std::string_view errorKey,
                                           std::string_view text) {
    // The log line shows the text as it came, with any "<fieldName>" still in it; the name is
    // inserted only for the result.
    if (isFormaleFehlerMelden() && logger_.isInfoEnabled()) {
        logger_.info("Feld <" + werteSpeicher_.getDaten()->getPfad(&feld) + "> hat formalen Fehler " +
                     std::string(errorKey) + ": " + std::string(text));
    }
    reportFormalError(ergebnis, feld, errorKey, text);
}

bool CheckCommand::isFormaleFehlerMelden() const {
    return parameter_.regelart == Regelart::Errors || parameter_.regelart == Regelart::All;
}

}  // namespace tolvarrules_54_0

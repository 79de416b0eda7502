/*
 * Answers the rule runtime's questions about tax numbers by asking the host, copying the answer
 * into a mutable member and returning a reference to that copy. The two copying constructors read
 * the host's record getter by getter, so a finished copy no longer needs the record. A notation or
 * procedure that the host returns as null becomes an exception that names the numbers asked for.
 */
#include "comp/veskqov2/adapters/DefdatenSteuernummerImpl.h"

namespace vesk::qov2 {

FormatierungImpl::FormatierungImpl(const iface::IFormatierungHost& host)
    : stellenBezirk_(host.getStellenBezirk()),
      stellenFinanzamt_(host.getStellenFinanzamt()),
      stellenPruefziffer_(host.getStellenPruefziffer()),
      stellenUnterscheidungsnummer_(host.getStellenUnterscheidungsnummer()),
      trenner1_(host.getTrenner1()),
      trenner2_(host.getTrenner2()),
      trenner3_(host.getTrenner3()),
      trenner4_(host.getTrenner4()) {}

PruefziffernverfahrenDefinitionImpl::PruefziffernverfahrenDefinitionImpl(const iface::IPruefziffernverfahrenHost& host)
    : name_(host.getName()), faktoren_(host.getFaktoren()), summanden_(host.getSummanden()) {}

const rt::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int bundesland) const {
    const auto formatierung = host_.createFormatierung(bundesland);
    if (formatierung == nullptr) {
        throw MissingDefdatenException("Keine Formatierung der Steuernummer fuer das Bundesland " +
                                       std::to_string(bundesland) + " vorhanden");
    }
    // The handle to the host's record ends with this function, so the reference must point to the
    // member. A caller that compares two states must read what it needs of the first before it
    // asks for the second.
    formatierung_ = FormatierungImpl(*formatierung);
    return formatierung_;
}

const rt::IPruefziffernverfahrenDefinition& DefdatenSteuernummerImpl::getPruefziffernverfahren(int bundesland,
                                                                                               int finanzamt,
                                                                                               int bezirk) const {
    const auto verfahren = host_.createPruefziffernverfahren(bundesland, finanzamt, bezirk);
    if (verfahren == nullptr) {
        throw MissingDefdatenException("Kein Pruefziffernverfahren fuer das Bundesland " + std::to_string(bundesland) +
                                       ", Finanzamt " + std::to_string(finanzamt) + ", Bezirk " +
                                       std::to_string(bezirk) + " vorhanden");
    }
    verfahren_ = PruefziffernverfahrenDefinitionImpl(*verfahren);
    return verfahren_;
}

const rt::Negativmuster& DefdatenSteuernummerImpl::getNegativmuster(int bundesland) const {
    // Assigned to the member so that the returned reference stays valid after the call, however
    // the host hands over its patterns.
    negativmuster_ = host_.getNegativmuster(bundesland);
    return negativmuster_;
}

}  // namespace vesk::qov2

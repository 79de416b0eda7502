#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/veskqov2/data/QOVMunoDaten.h"
#include "comp/veskqov2/data/WerteMap.h"
#include "host/api/INutzdaten.h"
#include "runtime/interfaces/data/IDaten.h"

namespace vesk::qov2 {

using QOVDatenIterator = WerteIterator<rt::IDatenIterator, iface::IPrintDatenIterator>;

/// One block of an envelope: the texts of its header, as written and not trimmed, and the value of every field
/// occurrence of its payload. A copy is deep. Used by one thread at a time.
///
/// Whatever stores or looks up a value throws `std::invalid_argument` for an identifier without any index.
class QOVDaten : public rt::IDaten, public iface::INutzdatenblock {
public:
    /// One of the getters of the header and payload texts.
    using TextGetter = const std::string& (QOVDaten::*)() const;

    /// `nutzdatenPfad` is the XPath of the block's element "Nutzdaten" in the envelope.
    explicit QOVDaten(std::string nutzdatenPfad = {}) : nutzdatenPfad_(std::move(nutzdatenPfad)) {}

    std::string getWert(const rt::IIdentifier* feld) const override;
    /// The XPath of the occurrence in the envelope.
    std::string getPfad(const rt::IIdentifier* feld) const override;
    std::unique_ptr<rt::IDatenIterator> createIterator() const override;
    /// Replaces an earlier value of the occurrence.
    void addWert(const rt::IIdentifier& feld, std::string wert) override;

    virtual std::unique_ptr<iface::IPrintDatenIterator> createPrintIterator() const;
    /// Logs the occurrences, without their values, at the debug level.
    virtual void dump() const;
    /// The header's "Zusatz/Info" texts in document order.
    virtual const std::vector<std::string>& getZusatzInfos() const { return zusatzInfos_; }
    virtual void addZusatzInfo(const std::string& info) { zusatzInfos_.push_back(info); }

    /// Whether a value is stored for the occurrence, be it the empty one.
    bool hasWert(const rt::IIdentifier& feld) const;
    /// Stores a value unless the occurrence has one; true when it did.
    bool insertWert(const rt::IIdentifier& feld, std::string wert);
    const WerteMap& getWerte() const { return werte_.get(); }
    /// Replaces all values, which invalidates the block's iterators and the identifiers that they handed out.
    void setWerte(WerteMap werte) { werte_.get() = std::move(werte); }
    /// Lets the identifiers share their memory with the equal ones of other blocks that use `pool`, those held now and
    /// those of values added later. Invalidates as `setWerte` does. A copy of the block keeps the identifiers that it
    /// holds but takes no new ones from the pool.
    void shareIdentifiers(const std::shared_ptr<IdentifierPool>& pool);

    const QOVMunoDaten& getMunoDaten() const { return munoDaten_; }
    void setMunoDaten(const QOVMunoDaten& munoDaten) { munoDaten_ = munoDaten; }

    const std::string& getNutzdatenTicket() const override { return nutzdatenTicket_; }
    void setNutzdatenTicket(const std::string& text) { nutzdatenTicket_ = text; }
    /// The attribute "version" of the header.
    const std::string& getNutzdatenHeaderVersion() const { return nutzdatenHeaderVersion_; }
    void setNutzdatenHeaderVersion(const std::string& text) { nutzdatenHeaderVersion_ = text; }
    /// The attribute "version" of the payload's root element.
    const std::string& getNutzdatenVersion() const { return nutzdatenVersion_; }
    void setNutzdatenVersion(const std::string& text) { nutzdatenVersion_ = text; }
    /// The attribute "art" of the payload's root element, or what the reader put in its place.
    const std::string& getNutzdatenArt() const { return nutzdatenArt_; }
    void setNutzdatenArt(const std::string& text) { nutzdatenArt_ = text; }
    /// The kind of recipient: "F" for a tax-office number, "L" for a state code.
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    void setEmpfaengerId(const std::string& text) { empfaengerId_ = text; }
    const std::string& getEmpfaenger() const { return empfaenger_; }
    void setEmpfaenger(const std::string& text) { empfaenger_ = text; }
    const std::string& getProduktName() const { return produktName_; }
    void setProduktName(const std::string& text) { produktName_ = text; }
    const std::string& getProduktVersion() const { return produktVersion_; }
    void setProduktVersion(const std::string& text) { produktVersion_ = text; }
    const std::string& getDatenLieferant() const { return datenLieferant_; }
    void setDatenLieferant(const std::string& text) { datenLieferant_ = text; }
    /// The attribute "version" of the payload's element "Anhaenge".
    const std::string& getAnhaengeVersion() const { return anhaengeVersion_; }
    void setAnhaengeVersion(const std::string& text) { anhaengeVersion_ = text; }

private:
    std::string nutzdatenPfad_;
    std::string nutzdatenTicket_;
    std::string nutzdatenHeaderVersion_;
    std::string nutzdatenVersion_;
    std::string nutzdatenArt_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    std::string anhaengeVersion_;
    std::vector<std::string> zusatzInfos_;
    ArenaWerteMap werte_;
    QOVMunoDaten munoDaten_;
    IdentifierPoolLink identifiers_;
};

}  // namespace vesk::qov2

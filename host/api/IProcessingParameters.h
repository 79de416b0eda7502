#pragma once

#include <string>

// What the host knows and wants of one request. All three objects are implemented by the host, live as long as the
// request and are used by the thread that works on it.

namespace vesk::plugin2::iface {

/// The host's record of the processing that the request belongs to.
class IVerarbeitung {
public:
    virtual ~IVerarbeitung() = default;

    /// Names the processing in log lines, such as "UStVA".
    virtual std::string getName() const = 0;
    /// The kind of the whole request's recipient, set at the end of `process`: "L" for a state code.
    virtual void setEmpfaengerId(const std::string& empfaengerId) = 0;
    /// The recipient itself, such as "BY".
    virtual void setEmpfaenger(const std::string& empfaenger) = 0;
};

/// The transfer header and the facts of the transmission. A text that the host does not have is empty.
class ITransferDaten {
public:
    virtual ~ITransferDaten() = default;

    /// Stands between the year and the tax number in the file name that a print proposes.
    virtual std::string getDateinamensteil() const = 0;
    /// When the envelope was transmitted, as YYYYMMDDhhmmss.
    virtual std::string getUebermittlungszeitpunkt() const = 0;
    /// The id of the software's producer, which Kennzahl 09 must repeat.
    virtual std::string getHerstellerId() const = 0;
    virtual std::string getTestmerker() const = 0;
    /// The hash of the transmitted data, for the print.
    virtual std::string getHashcode() const = 0;
    /// How the envelope is sent; only logged.
    virtual std::string getVersandart() const = 0;
    virtual bool istSigniert() const = 0;
};

/// What the caller of the host has asked for.
class IProcessingParameters {
public:
    virtual ~IProcessingParameters() = default;

    virtual IVerarbeitung& getVerarbeitung() = 0;
    virtual const ITransferDaten& getTransferDaten() const = 0;

    /// Whether the error rules run beside the hint rules. Without `shouldCheckHints` they run in any case.
    virtual bool shouldValidate() const = 0;
    /// Whether the hint rules run.
    virtual bool shouldCheckHints() const = 0;
    /// Whether the envelope is going to be transmitted.
    virtual bool shouldSend() const = 0;
    /// Asks to leave the release-date rules out. With `shouldSend` it is granted to exempt producers only.
    virtual bool shouldSkipReleaseDateCheck() const = 0;
    /// Whether the request is a test case and not a real return.
    virtual bool isTestfall() const = 0;

    /// Whether `print` is going to follow; `process` then makes sure first that the files can be written.
    virtual bool shouldPrint() const = 0;
    /// Whether the print is a preview and not the record of a transmission.
    virtual bool isVorschau() const = 0;
    /// The path of the PDF. With several blocks the ticket replaces "%t" or else is appended to the base name.
    virtual std::string getOutputFileName() const = 0;
    /// A text for the foot of each page; may be empty.
    virtual std::string getFusstext() const = 0;
    /// Not null when the host takes the PDFs in another way than as files. A plugin only tests it for null; it then
    /// names each PDF by its ticket alone.
    virtual const void* getOtherOutput() const = 0;
};

}  // namespace vesk::plugin2::iface

#pragma once

#include <memory>
#include <string>
#include <utility>

#include "host/RequestOptions.h"
#include "host/Results.h"
#include "host/api/IDataProcessingRequest.h"
#include "host/objects/TransferHeader.h"

namespace vesk::host {

/// One envelope with the caller's options, as a plugin sees them. The recipient that the plugin finds goes to
/// `report`. Options and report must outlive the request, and so must the plugin, whose blocks it owns.
class Request final : public iface::IDataProcessingRequest,
                      private iface::IProcessingParameters,
                      private iface::IVerarbeitung {
public:
    Request(std::string envelope, const RequestOptions& options, CheckReport& report)
        : envelope_(std::move(envelope)),
          header_(envelope_, options.transmission.value_or(Transmission())),
          options_(options),
          report_(report) {}

    /// Spares the request the plugin's test whether the PDF files can be written.
    void skipWriteTest() { testsWriting_ = false; }

    const std::string& getXmlDaten() const override { return envelope_; }
    IProcessingParameters& getProcessingParameters() override { return *this; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    void setNutzdaten(std::unique_ptr<iface::INutzdaten> nutzdaten) override { nutzdaten_ = std::move(nutzdaten); }
    /// Only a host that signs or transmits needs it.
    void setDatenTeil(std::string_view /*datenTeil*/) override {}

private:
    IVerarbeitung& getVerarbeitung() override { return *this; }
    const iface::ITransferDaten& getTransferDaten() const override { return header_; }
    bool shouldValidate() const override { return true; }
    bool shouldCheckHints() const override { return options_.checkHints; }
    bool shouldSend() const override { return options_.send; }
    bool shouldSkipReleaseDateCheck() const override { return options_.skipReleaseDateCheck; }
    bool isTestfall() const override { return header_.isTestfall(); }
    bool shouldPrint() const override { return testsWriting_ && !options_.pdfPattern.empty(); }
    bool isVorschau() const override { return !options_.transmission; }
    std::string getOutputFileName() const override { return options_.pdfPattern; }
    std::string getFusstext() const override { return options_.fusstext; }
    const void* getOtherOutput() const override { return nullptr; }

    std::string getName() const override { return "UStVA"; }
    void setEmpfaengerId(const std::string& empfaengerId) override { report_.empfaengerId = empfaengerId; }
    void setEmpfaenger(const std::string& empfaenger) override { report_.empfaenger = empfaenger; }

    std::string envelope_;
    TransferHeader header_;
    const RequestOptions& options_;
    CheckReport& report_;
    std::unique_ptr<iface::INutzdaten> nutzdaten_;
    bool testsWriting_ = true;
};

}  // namespace vesk::host

/*
 * Wraps a data iterator so that reading an element past the end is logged and thrown as an
 * exception, and steps are traced when the logger allows it. A caller tests isValid, reads current
 * and wert, then calls next; both reading methods go through requireValid.
 */
#include "runtime/validation/FeldWerteIteratorWrapper.h"

#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace tolvarrules_54_0 {

namespace {

std::string addressText(const void* address) {
    std::ostringstream text;
    // The classic locale keeps a global locale from altering the address text, for instance with
    // digit grouping.
    text.imbue(std::locale::classic());
    text << address;
    return text.str();
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), iterator_(std::move(iterator)) {
    if (traces()) {
        logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + addressText(iterator_.get()));
    }
}

const IIdentifier* FeldWerteIteratorWrapper::current() const {
    requireValid();
    const IIdentifier* feld = iterator_->getIdentifier();
    if (traces()) {
        logger_->trace("Aktuelles Element des FeldWerteIterators @" + addressText(iterator_.get()) + " liefert <" +
                       addressText(feld) + ">.");
    }
    return feld;
}

std::string FeldWerteIteratorWrapper::wert() const {
    requireValid();
    return iterator_->getWert();
}

// Unlike the reading methods this does not test validity, so the caller has to check isValid
// first.
void FeldWerteIteratorWrapper::next() {
    if (traces()) {
        logger_->trace("FeldWerteIterator @" + addressText(iterator_.get()) + " wird weitergeschaltet.");
    }
    iterator_->next();
}

void FeldWerteIteratorWrapper::requireValid() const {
    if (isValid()) {
        return;
    }
    // The message is built even without a logger, because the exception carries it too.
    const std::string message = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                addressText(iterator_.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
    if (logger_ != nullptr && logger_->isErrorEnabled()) {
        logger_->error(message);
    }
    throw std::runtime_error(message);
}

}  // namespace tolvarrules_54_0

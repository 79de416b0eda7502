#include "ustva/Validator.h"

#include "rules/ustva2024/TRValidator_vesk_ustva_2024.h"

namespace vesk::ustva {

const rt::ITRValidator& getValidator() {
    static const vesk_ustva_2024::TRValidator_vesk_ustva_2024 validator;
    return validator;
}

}  // namespace vesk::ustva

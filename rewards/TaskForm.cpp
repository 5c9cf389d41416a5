/*
 * Encodes the report's date and answer under the form's entry keys.
 */
#include "rewards/TaskForm.h"

#include "platform/services/http/FormBody.h"

namespace tf {

std::string TaskForm::Body() const { return FormBody().Add("entry.514659584", date).Add("entry.170650505", answer).text(); }

}  // namespace tf

/*
 * Encodes a withdrawal request for posting.
 */
#include "rewards/WithdrawalForm.h"

#include "platform/services/http/FormBody.h"

namespace tf {

std::string WithdrawalForm::Body() const {
  // PlayerManager::Post fills the struct by position and all members are strings, so reordering
  // them would compile yet put values under the wrong keys.
  return FormBody()
      .Add("entry.638343729", datePlay)
      .Add("entry.743786286", email)
      .Add("entry.1408147438", number)
      .Add("entry.1902241826", requests)
      .Add("entry.1041359143", sum)
      .Add("entry.829614077", method)
      .Add("entry.75644652", loadingStarts)
      .Add("entry.124698910", adCounts)
      .Add("entry.1980656888", playerId)
      .Add("entry.803272795", taskAnswer)
      .Add("entry.738608106", taskDate)
      .text();
}

}  // namespace tf

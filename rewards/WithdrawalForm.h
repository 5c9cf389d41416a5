#pragma once
#include <string>

namespace tf {

// The withdrawal request as the form endpoint takes it: eleven fields in a fixed order under
// the form's own keys, URL-encoded as a browser encodes a form.
struct WithdrawalForm {
  std::string datePlay;  // first-run date and time
  std::string email;
  std::string number;
  std::string requests;  // withdrawal requests of this install, this one counted
  std::string sum;       // "10", "15" or "20"
  std::string method;    // the payout method's number
  std::string loadingStarts;
  std::string adCounts;  // interstitials requested " / " paid videos
  std::string playerId;
  std::string taskAnswer;  // "0" when the task was never reported
  std::string taskDate;    // "0" likewise

  std::string Body() const;
};

}  // namespace tf

#pragma once
#include <functional>
#include <string>

namespace tf {

// The system share sheet. Desktop has none, so ours is a stand-in: a front-end may present it
// as an overlay (copy link, open image, cancel); headless, or with no presenter, the request is
// recorded (`share`) and answered at once as shared to "recorded". The callback gets the result
// ("Shared", "Copied", "Opened", "Cancelled") and the chosen target.
class ShareSheet {
 public:
  using ResultCallback = std::function<void(const std::string& result, const std::string& target)>;

  ShareSheet& AddFile(std::string path) {
    file_ = std::move(path);
    return *this;
  }
  ShareSheet& SetSubject(std::string subject) {
    subject_ = std::move(subject);
    return *this;
  }
  ShareSheet& SetText(std::string text) {
    text_ = std::move(text);
    return *this;
  }
  ShareSheet& SetCallback(ResultCallback callback) {
    callback_ = std::move(callback);
    return *this;
  }
  void Share();

  const std::string& file() const { return file_; }
  const std::string& subject() const { return subject_; }
  const std::string& text() const { return text_; }

  // The front-end's overlay; it must call `finish` once, on the main thread. Set on the
  // running game's services, so it lasts as long as that game.
  using Presenter = std::function<void(const ShareSheet& request, ResultCallback finish)>;
  static void SetPresenter(Presenter presenter);

 private:
  std::string file_;
  std::string subject_;
  std::string text_;
  ResultCallback callback_;
};

}  // namespace tf

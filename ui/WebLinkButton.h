// WebLinkButton: the shared part of the buttons that open an editor-set address in the browser or
// store. The address used is the Android one (`_urlAndroid`); `_urlIos` is kept for content but not
// read. An address that is not http or https is refused (and logged) by the URL opener.
//
// A click never goes unanswered: when the address cannot be opened (refused, no desktop opener, or
// the opener reports that it failed) the optional `_cannotOpenNotice` (a short translated message)
// is shown for `_noticeSeconds` of unscaled time. A failure the opener reports later is watched for
// up to WatchSeconds after the click.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneNode.h"

#include <string>

namespace Vexalo {

class WebLinkButton : public Engine::Component {
 public:
  /// How long after a click a late failure of the desktop opener still shows the notice.
  static constexpr double WatchSeconds = 10.0;

  /// Bound to a button's click: opens `_url()` with the world's URL opener.
  void OnClick();

  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(std::string urlAndroid, std::string urlIos = {}) {
    _urlAndroid = std::move(urlAndroid);
    _urlIos = std::move(urlIos);
  }
  /// Sets the notice shown when the address cannot be opened (scenes built by code and tests).
  void SetCannotOpenNotice(Engine::Ref<Engine::SceneNode> notice, float seconds) {
    _cannotOpenNotice = notice;
    _noticeSeconds = seconds;
  }

 protected:
  /// The address this button opens.
  const std::string& _url() const { return _urlAndroid; }
  /// Takes the notice down with the button (its routine stops with it).
  void OnDisable() override;

 private:
  friend struct DeviceTypes;  // registers the editor-set fields with the content registry

  Engine::Routine WatchOpening(std::uint64_t attempt);
  Engine::Routine ShowNotice();

  std::string _urlAndroid;
  std::string _urlIos;
  Engine::Ref<Engine::SceneNode> _cannotOpenNotice;
  float _noticeSeconds = 3.0f;
  Engine::RoutineHandle _watch;
};

}  // namespace Vexalo

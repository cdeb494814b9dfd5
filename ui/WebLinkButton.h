// WebLinkButton: the shared part of the buttons that open an editor-set address in the browser or
// store. The address used is the Android one (`_urlAndroid`); `_urlIos` is kept for content but not
// read. An address that is not http or https is refused (and logged) by the URL opener.
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Vexalo {

class WebLinkButton : public Engine::Component {
 public:
  /// Bound to a button's click: opens `_url()` with the world's URL opener.
  void OnClick();

  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(std::string urlAndroid, std::string urlIos = {}) {
    _urlAndroid = std::move(urlAndroid);
    _urlIos = std::move(urlIos);
  }

 protected:
  /// The address this button opens.
  const std::string& _url() const { return _urlAndroid; }

 private:
  friend struct DeviceTypes;  // registers the editor-set fields with the content registry
  std::string _urlAndroid;
  std::string _urlIos;
};

}  // namespace Vexalo

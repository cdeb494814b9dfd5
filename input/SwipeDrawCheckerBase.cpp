/*
 * Connects a checker to its drawer and supplies neutral defaults for the hooks, so a derived class
 * overrides only the ones it needs.
 */
#include "input/SwipeDrawCheckerBase.h"

void SwipeDrawCheckerBase::OnEnable() {
  SwipeLineRendererDrawer* drawer = _swipeLineRendererDrawer.Get();
  if (drawer == nullptr) return;
  // The handlers are virtual, so subscribing them here through the base class still reaches a
  // derived class's overrides.
  Subscribe(drawer->OnDrawBegin, &SwipeDrawCheckerBase::SwipeLineRendererDrawerOnDrawBegin);
  Subscribe(drawer->OnDraw, &SwipeDrawCheckerBase::SwipeLineRendererDrawerOnDraw);
  Subscribe(drawer->OnDrawEnded, &SwipeDrawCheckerBase::SwipeLineRendererDrawerOnDrawEnded);
}

void SwipeDrawCheckerBase::SwipeLineRendererDrawerOnDrawBegin(const Engine::PointerEvent&) {}

void SwipeDrawCheckerBase::SwipeLineRendererDrawerOnDraw(const Engine::PointerEvent&) {}

void SwipeDrawCheckerBase::SwipeLineRendererDrawerOnDrawEnded(const Engine::PointerEvent&) {}

bool SwipeDrawCheckerBase::CheckConditions(const Engine::PointerEvent&) { return true; }

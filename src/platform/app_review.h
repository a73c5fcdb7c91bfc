#pragma once

#include "platform/provider.h"

namespace tide {

ENUM(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound);

/// The store's rating sheet, shown over the game.
class AppReview : public Provider<AppReview> {
 public:
  struct Request {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::string flow;
  };

  static Ref<AppReview> MakeLocal();

  virtual Future<Request> RequestReviewFlow() = 0;
  /// Done when the sheet has closed.
  virtual Future<ReviewErrorCode> LaunchReviewFlow(const std::string& flow) = 0;
};

}  // namespace tide

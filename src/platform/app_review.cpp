#include "platform/app_review.h"

namespace tide {
namespace {

/// A desktop has no store to ask.
class LocalAppReview : public AppReview {
 public:
  Future<Request> RequestReviewFlow() override { return Future<Request>::Completed({ReviewErrorCode::StoreNotFound}); }
  Future<ReviewErrorCode> LaunchReviewFlow(const std::string&) override {
    return Future<ReviewErrorCode>::Completed(ReviewErrorCode::StoreNotFound);
  }
};

}  // namespace

Ref<AppReview> AppReview::MakeLocal() { return MakeRef<LocalAppReview>(); }

}  // namespace tide

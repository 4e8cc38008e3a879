// The downloads' limits, shortened for a test's life and put back after it.
#pragma once

#include <QtGlobal>

#include "online/web_download.h"

// The silence allowed.
class TransferTimeout {
 public:
  explicit TransferTimeout(int ms) : previous_(online::TransferTimeoutMs) {
    online::TransferTimeoutMs = ms;
  }
  ~TransferTimeout() { online::TransferTimeoutMs = previous_; }
  TransferTimeout(const TransferTimeout&) = delete;
  TransferTimeout& operator=(const TransferTimeout&) = delete;

 private:
  int previous_;
};

// The bound on a transfer that goes nowhere: at least minBytes in every windowMs.
class SlowTransferBound {
 public:
  SlowTransferBound(int windowMs, qint64 minBytes)
      : window_(online::SlowTransferWindowMs), bytes_(online::SlowTransferMinBytes) {
    online::SlowTransferWindowMs = windowMs;
    online::SlowTransferMinBytes = minBytes;
  }
  ~SlowTransferBound() {
    online::SlowTransferWindowMs = window_;
    online::SlowTransferMinBytes = bytes_;
  }
  SlowTransferBound(const SlowTransferBound&) = delete;
  SlowTransferBound& operator=(const SlowTransferBound&) = delete;

 private:
  int window_;
  qint64 bytes_;
};

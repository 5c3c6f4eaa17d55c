/*
 * Holds jobs in a deque in arrival order; the head job is the one being sent. Retry counts its
 * failed sends, and once they run out it removes the head alone or every job of its station, as
 * the head's Failed value says.
 */
#include "link/Queue.h"

#include <algorithm>
#include <utility>

namespace orvane {

void clsCore_Queue::EnQueue(const std::string& name, std::shared_ptr<clsCore_Packet> packet, int32_t id, int32_t flag,
                            int32_t nRetry, int32_t failed, ReadOfJob read) {
  jobs_.push_back(Job{name, std::move(packet), id, flag, nRetry, failed, read});
}

void clsCore_Queue::DeQueue() {
  if (!jobs_.empty()) jobs_.pop_front();
}

void clsCore_Queue::DeQueueID(int32_t id) {
  std::erase_if(jobs_, [id](const Job& job) { return job.ID == id; });
}

void clsCore_Queue::DeQueueIf(const std::function<bool(const Job&)>& drop) { std::erase_if(jobs_, drop); }

bool clsCore_Queue::GetQueue(std::string& name, std::shared_ptr<clsCore_Packet>& packet, int32_t& flag, int32_t& nRetry,
                             int32_t& failed) const {
  if (jobs_.empty()) return false;
  const Job& head = jobs_.front();
  name = head.name;
  packet = head.Packet;
  flag = head.Flag;
  nRetry = head.nRetry;
  failed = head.Failed;
  return true;
}

bool clsCore_Queue::Retry() {
  if (jobs_.empty()) return false;
  Job& head = jobs_.front();
  if (head.nRetry < 0) return false;
  head.nRetry -= 1;
  // nRetry 3 is given up on the third call: 2, 1, then 0.
  if (head.nRetry != 0) return false;
  // A job queued with nRetry 0 lands at -1 above and is thus never given up.
  if (head.Failed == kFailedDropJob) {
    DeQueue();
  } else if (head.Failed == kFailedDropStation) {
    // The head has this ID too, so it goes with the others.
    DeQueueID(head.ID);
  }
  return true;
}

}  // namespace orvane

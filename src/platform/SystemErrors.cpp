/*
 * Maps errno values to the operator's Japanese wording of a cause, falling back to the system's
 * text for codes without one.
 */
#include "platform/SystemErrors.h"

#include <cerrno>
#include <cstring>

namespace orvane::platform {

// ENOSPC and EDQUOT (a quota used up) both count as a full disk.
bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

std::string KnownErrorCause(int error) {
  // Checked before the switch so both full-disk codes share one wording.
  if (IsDiskFull(error)) return "ディスクの空き容量不足";
  switch (error) {
    case EFBIG: return "ファイルの大きさの上限を超えました";
    case EROFS: return "読み取り専用のファイルシステム";
    case EACCES:
    // EACCES and EPERM share one wording.
    case EPERM: return "アクセス権がありません";
    case ENOENT: return "ファイルまたはフォルダが見つかりません";
    case ENOTDIR: return "フォルダが見つかりません";
    case EISDIR: return "同じ名前のフォルダがあります";
    case EBUSY:
    case ETXTBSY: return "ほかのプログラムが使用中です";
    case ENAMETOOLONG: return "名前が長すぎます";
    case EIO: return "ディスクの入出力エラー";
    case EEXIST: return "同じ名前のファイルまたはフォルダがあります";
    case ENOTEMPTY: return "フォルダが空ではありません";
    case EXDEV: return "別のファイルシステムへは移せません";
    case EMFILE: return "開いているファイルが多すぎます";
    case ENFILE: return "システム全体で開いているファイルが多すぎます";
    case ENOMEM: return "メモリ不足";
    case ELOOP: return "リンクの階層が深すぎます";
    // The empty string is what ErrorCause takes as "no wording of our own".
    default: return "";
  }
}

std::string ErrorCause(int error) {
  std::string cause = KnownErrorCause(error);
  // Codes outside the table get the strerror text.
  return cause.empty() ? std::strerror(error) : cause;
}

}  // namespace orvane::platform

// File streams with the text mode the data files were written for: on disk a
// text line ends in CR LF; reading hands CR LF over as one LF (a lone CR or LF
// stays as it is), writing turns every LF into CR LF. Binary mode passes bytes
// through untouched and can seek.
#pragma once
#include <cstdio>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

class XFileBuf : public std::streambuf {
public:
  XFileBuf() = default;
  ~XFileBuf() override { close(); }
  XFileBuf(const XFileBuf&) = delete;
  XFileBuf& operator=(const XFileBuf&) = delete;

  // mode: "r" or "w"; returns this buffer or nullptr on failure.
  XFileBuf* open(const std::string& native_path, bool for_write, bool binary);
  XFileBuf* close();
  bool is_open() const { return file_ != nullptr; }

protected:
  int_type underflow() override;
  int_type overflow(int_type ch) override;
  int sync() override;
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
  static constexpr size_t kBuf = 8192;
  static constexpr size_t kPutBack = 8;
  bool flush_out();

  FILE* file_ = nullptr;
  bool write_ = false;
  bool binary_ = false;
  char in_[kPutBack + kBuf];
  char out_[kBuf];
};

class XInFile : public std::istream {
public:
  XInFile() : std::istream(nullptr) { rdbuf(&buf_); }
  void open(const std::string& native_path, bool binary)
  {
    if (!buf_.open(native_path, false, binary)) setstate(std::ios_base::failbit);
  }
  void close()
  {
    if (!buf_.close()) setstate(std::ios_base::failbit);
  }
  bool is_open() const { return buf_.is_open(); }

private:
  XFileBuf buf_;
};

class XOutFile : public std::ostream {
public:
  XOutFile() : std::ostream(nullptr) { rdbuf(&buf_); }
  void open(const std::string& native_path, bool binary)
  {
    if (!buf_.open(native_path, true, binary)) setstate(std::ios_base::failbit);
  }
  void close()
  {
    if (!buf_.close()) setstate(std::ios_base::failbit);
  }
  bool is_open() const { return buf_.is_open(); }

private:
  XFileBuf buf_;
};

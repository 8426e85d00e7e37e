#pragma once
// TStrings: a list of strings, each with an attached object (a pointer-sized
// value that the list's owner gives meaning to). The abstract part: how the
// strings are kept is the derived list's business (TStringList keeps them
// itself; a list box's Items keep them in the list box).
//
// Indexes count from 0. A read or write with an index outside the list raises
// EListError and changes nothing.

#include <cstdint>
#include <string>
#include <string_view>

// The object attached to a string: an application value, often a pointer.
using TItemData = intptr_t;

class TStrings {
 public:
  virtual ~TStrings() = default;

  virtual int32_t Count() const = 0;

  // Strings[Index]
  std::string Strings(int32_t Index) const { return Get(Index); }
  void SetStrings(int32_t Index, std::string_view S) { Put(Index, S); }
  std::string operator[](int32_t Index) const { return Get(Index); }
  // Objects[Index]
  TItemData Objects(int32_t Index) const { return GetObject(Index); }
  void SetObjects(int32_t Index, TItemData Object) { PutObject(Index, Object); }

  // Appends S (or puts it at its sorted place, for a sorted list) with object
  // 0; returns its index.
  virtual int32_t Add(std::string_view S);
  int32_t AddObject(std::string_view S, TItemData Object);
  // Index in 0 .. Count().
  virtual void Insert(int32_t Index, std::string_view S) = 0;
  void InsertObject(int32_t Index, std::string_view S, TItemData Object);
  virtual void Delete(int32_t Index) = 0;
  virtual void Clear() = 0;

  // The first string equal to S, comparing ASCII letters without regard to
  // case; -1 when there is none.
  int32_t IndexOf(std::string_view S) const;
  // Replaces the whole list by a copy of Source's strings and objects.
  void Assign(const TStrings& Source);

  // Nested pairs: a list told of an update in progress may hold back work
  // (a list box does not repaint) until the last EndUpdate.
  void BeginUpdate();
  void EndUpdate();
  int32_t UpdateCount() const { return FUpdateCount; }

 protected:
  virtual std::string Get(int32_t Index) const = 0;
  // Replaces a string, keeping its object. The default is the three steps
  // that any list can do: read the object, delete, insert, attach the object.
  virtual void Put(int32_t Index, std::string_view S);
  virtual TItemData GetObject(int32_t Index) const = 0;
  virtual void PutObject(int32_t Index, TItemData Object) = 0;
  // Called with true when the first BeginUpdate starts and false when the
  // last EndUpdate ends.
  virtual void SetUpdateState(bool /*Updating*/) {}

 private:
  int32_t FUpdateCount = 0;
};

/*
 * Tries the listing, making, renaming and splitting of paths in SECFileSystem. The tests that
 * touch the disk work in a fresh sandbox, where Path puts a name behind the sandbox's folder and
 * Create makes a small file; the splitting test works on text alone.
 */
#include "toolkit/FileSystem.h"

#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/Sandbox.h"

namespace {

class FileSystem : public testing::Test {
 protected:
  CString Path(LPCWSTR name) const { return m_sandbox.Folder() + name; }
  void Create(LPCWSTR name) const { test::WriteBytes(Path(name).Std(), "text"); }

  test::Sandbox m_sandbox;
};

TEST_F(FileSystem, ListsFilesAndFoldersApartAndSorted) {
  for (LPCWSTR name : {L"b.kvh", L"C.KVH", L"a.kvh", L"d.txt"}) Create(name);
  // A folder whose name fits the file pattern: it must show up among the folders and not among the
  // files. MakePath also has to make the levels in between.
  EXPECT_TRUE(SECFileSystem::MakePath(Path(L"Z.kvh\\deep\\deeper\\")));
  EXPECT_TRUE(SECFileSystem::MakePath(Path(L"y")));
  // A file already has that name.
  EXPECT_FALSE(SECFileSystem::MakePath(Path(L"d.txt")));
  // Sorted without regard to case, or C.KVH would come first.
  EXPECT_EQ(SECFileSystem::GetFileList(Path(L"*.kvh")), (std::vector{Path(L"a.kvh"), Path(L"b.kvh"), Path(L"C.KVH")}));
  EXPECT_EQ(SECFileSystem::GetSubdirList(Path(L"")), (std::vector<CString>{L"y", L"Z.kvh"}));
  EXPECT_TRUE(SECFileSystem::GetSubdirList(Path(L"missing")).empty());
}

TEST_F(FileSystem, RenamingNeverOverwrites) {
  Create(L"a");
  Create(L"b");
  // Refused while b exists, and allowed once it is gone.
  EXPECT_FALSE(SECFileSystem::RenameFile(Path(L"a"), Path(L"b")));
  EXPECT_TRUE(SECFileSystem::RemoveFile(Path(L"b")));
  EXPECT_TRUE(SECFileSystem::RenameFile(Path(L"a"), Path(L"b")));
  EXPECT_FALSE(SECFileSystem::FileExists(Path(L"a")));
  EXPECT_TRUE(SECFileSystem::FileExists(Path(L"b")));
}

TEST_F(FileSystem, SplitsPaths) {
  // The dot in v1.0 belongs to the folder, and in \"Dawn 2.5.kvh\" only the last dot starts the
  // extension.
  const std::array<LPCWSTR, 4> cases[] = {{L"C:\\v1.0\\Dawn 2.5.kvh", L"C:\\v1.0\\", L"Dawn 2.5", L"kvh"},
                                          {L"C:\\v1.0\\Plain", L"C:\\v1.0\\", L"Plain", L""},
                                          {L"a.b", L"", L"a", L"b"}};
  for (const auto& [path, folder, name, extension] : cases) {
    EXPECT_STREQ(SECFileSystem::GetFolder(path), folder);
    EXPECT_STREQ(SECFileSystem::GetBaseFileName(path), name);
    EXPECT_STREQ(SECFileSystem::GetExtension(path), extension);
  }
}

}  // namespace

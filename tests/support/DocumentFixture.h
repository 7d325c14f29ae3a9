// The editor started for a test with one new document (the built-in
// database) in its window, the window active.
#pragma once

#include "AppFixture.h"

#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"

class CQuellorin9750Doc;

class DocumentFixture : public AppFixture
{
protected:
  // A fixture built on this one checks HasFatalFailure() before it goes on.
  void SetUp() override
  {
    AppFixture::SetUp();
    ASSERT_TRUE(Start());
    BeforeDocument();
    doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    child = MainFrame()->ActiveDocumentWindow();
    ASSERT_NE(child, nullptr);
  }

  // Settings the document window is to be opened with.
  virtual void BeforeDocument() {}

  CQuellorin9750Doc* doc = nullptr;
  CChildFrame* child = nullptr;
};

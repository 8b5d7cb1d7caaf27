#pragma once

#include <windows.h>

#include <array>
#include <map>
#include <optional>
#include <string>

/// The products that have an online help of their own.
enum HelpProduct : int {
  HELP_PRODUCT_MAIN = 0,
  HELP_PRODUCT_VIEWER = 1,
  HELP_PRODUCT_CHARTS = 2,
  HELP_PRODUCT_TOOLS = 3,
  HELP_PRODUCT_ADD_IN = 4,  // Falls back on the main product's topics, and is also translated into Arabic.
  HELP_PRODUCT_COUNT
};

/// Opens the page of the online help that belongs to a help id. The addresses and topics come from the resource
/// IDR_ONLINE_HELP. Each request calls SetProduct, Init and ShowHelp, in this order.
class CHelpManager {
 public:
  enum LookupResult : int { kTopicFound = 0, kNoTopic = 1 };

  void SetProduct(int product) { m_product = product; }
  int GetProduct() const { return m_product; }

  /// Loads what the product needs, and reads the version and the additional parameters afresh from the registry.
  void Init();
  /// Hands the page's address to the browser, or tells the user that there is no help.
  void ShowHelp(UINT helpId);

  /// The page's address; nothing when there is no topic, or when the result is no web address.
  std::optional<std::wstring> GetAddress(UINT helpId);
  LookupResult LookupTopic(UINT helpId, std::wstring& topic);
  std::wstring GetLocaleSuffix(LANGID language) const;
  std::wstring GetBaseUrl() const;
  /// Empty when the source does not hold what is to be replaced.
  static std::wstring ReplaceFirst(std::wstring source, std::wstring_view what, std::wstring_view with);

 private:
  using TopicTable = std::map<UINT, std::wstring>;

  void LoadConfiguration();
  bool NeedsTable(int product) const;
  bool IsPinnedVersion() const;
  std::wstring GetVersionParameter() const;

  std::map<LANGID, std::wstring> m_localeSuffixes;
  std::array<TopicTable, HELP_PRODUCT_COUNT> m_topics;
  std::map<std::wstring, std::wstring> m_baseUrls;
  int m_product = HELP_PRODUCT_MAIN;
  bool m_fallback = false;  // The topic is the main product's, found on behalf of the add-in.
  std::wstring m_additionalParameters;
  std::wstring m_version;
};

CHelpManager& GetHelpManager();

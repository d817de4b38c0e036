#pragma once

namespace vantorel {

// The numbered messages. Their wording is in the translation table, which gets it from
// install/messages; a number is that table's key and never changes.
enum class Msg {
  // Start-up, databases and the main window.
  LowResources = 1,
  NoCounterRow = 2,
  TakesEffectAtNextStart = 3,
  PrivateDatabaseFailed = 4,
  PeopleWindowFailed = 5,
  SharedDatabaseFailed = 6,
  CompaniesWindowFailed = 7,
  ContactsWindowFailed = 8,
  ReportsWindowFailed = 9,
  DeliveriesWindowFailed = 10,
  ScheduleWindowFailed = 11,
  OthersLoggedIn = 14,
  CleanUpFailed = 15,
  DatabaseTablesMissing = 17,  // follows the database's name

  // Durations and reminders.
  TooManyMinutes = 18,
  TooManyHours = 19,
  TooManyDays = 20,
  TooManyMonths = 21,
  EmptyRecord = 22,              // no task text, surname, or subject, medium and notes
  DurationExceedsFreeTime = 23,  // followed by the free time
  ZeroDuration = 24,
  ReminderForPastEntry = 25,
  LeadTimeShortened = 26,  // followed by the new lead time

  // Companies, contacts and deliveries.
  ConfirmDeleteCompany = 27,
  FilterFailed = 28,
  SubjectFilterFailed = 29,
  PendingFilterFailed = 30,
  TypeFilterFailed = 31,
  DateFilterFailed = 32,
  NoCompanyChosen = 33,
  NoUserChosen = 34,
  DeliveryNeedsDate = 35,
  PriorityNeedsDateSpan = 36,
  ExactNeedsOneDate = 37,
  TemplateHasDates = 38,
  OwnUserRowMissing = 39,

  // The schedule.
  OwnerFilterFailed = 42,
  ConfirmDeleteEntry = 43,
  ConfirmReplaceEntry = 44,
  MayNotEditEntry = 45,
  MayNotInsertEntry = 46,
  MayNotDeleteEntry = 47,
  RightNotGranted = 48,
  TaskNeedsDescription = 49,
  SeriesNeedsStart = 50,
  SeriesEndsBeforeStart = 51,

  // Reports and mail.
  NoReportFieldChosen = 52,
  ReportFailed = 53,
  ConfirmDeleteMail = 54,

  // The recurrence editor. In 58 to 63 a run of blanks marks the place of the controls.
  RuleIncomplete = 55,
  EveryWeekOn = 56,
  EverySecondWeekOn = 57,
  MonthlyByDay = 58,
  MonthlyByOrder = 59,
  ThreeMonthlyByDay = 60,
  ThreeMonthlyByOrder = 61,
  SixMonthlyByDay = 62,
  SixMonthlyByOrder = 63,
  FirstOccurrence = 64,  // followed by the date

  // Databases and their tools.
  ConfirmDeleteDatabases = 67,
  DatabaseExists = 68,
  ConfirmCopySharedLists = 69,
  LookupEditorFailed = 70,
  ExchangeDialogFailed = 71,
  LookupListsMissing = 72,

  // Records that are gone, incomplete or damaged.
  FollowUpTaskMissing = 73,
  AnsweredMailMissing = 74,
  UserNeedsName = 76,
  UserNeedsLoginAndPath = 77,
  UserNeedsPosition = 78,
  ConfirmDeleteDamagedRecord = 79,

  // Import, the schedule and attachments.
  ConfirmBackupBeforeImport = 80,
  ConfirmReplaceBackup = 81,
  ImportFieldShorter = 82,
  ImportFieldsIncompatible = 83,
  SeriesHasNoLatestInstance = 85,
  NoTaskChosen = 86,
  ExchangeNeedsFileAndFields = 87,
  TextNotFound = 88,
  NoFurtherMatch = 89,
  TooManyAttachments = 90,
  ConfirmRemoveMissingAttachment = 91,
  ReportNeedsPersonField = 92,

  // The dialer.
  DialSettingsMissing = 93,
  DialSettingsUnreadable = 94,
  ModemTypeMissing = 95,
  ModemTypeUnreadable = 96,
  AutoAnswerRefused = 97,
  DialTimeRefused = 98,
  ModemNotResponding = 99,

  // Results and captions.
  ExchangeDone = 100,    // followed by the count
  ExchangeFailed = 101,  // followed by the count
  AttachmentsCaption = 102,
  ImportCaption = 103,
  ExportCaption = 104,
  ImportFileLabel = 105,
  ExportFileLabel = 106,
  HomePhone1 = 107,
  CompanyPhone1 = 108,
  OfficePhone = 109,

  // Labels, passwords and confirmations.
  LabelFieldAlreadyPlaced = 131,
  LabelFieldNotInReport = 132,
  RunReportFirst = 133,
  FilterCount = 134,  // followed by a blank and the count
  WrongOldPassword = 135,
  PasswordsDiffer = 136,
  ConfirmStopExchange = 137,
  HomePhone2 = 138,
  CompanyPhone2 = 139,
  ConfirmDeleteUser = 140,
  ConfirmOverwriteFile = 141,

  // Maintenance.
  ConfirmZap = 142,
  ConfirmPack = 143,
  OperationCompleted = 144,
  TableFailed = 145,  // followed by a colon and the file name
  ConfirmRestore = 146,

  // The dial list and the list windows.
  CallHasNoCompany = 147,
  ConfirmDeleteDialList = 148,
  ConfirmDiscardDialer = 149,
  DocumentNotOpened = 150,
  BuiltInTextsFixed = 151,
  NoNumberDialled = 152,
  PersonNeedsSurname = 153,

  // Printed pages, backups and progress.
  DeliveryListTitle = 154,
  FooterDate = 155,
  FooterPage = 156,
  NotEnoughDiskSpace = 157,
  BackupProgress = 158,
  RestoreProgress = 159,
  ReindexProgress = 160,
  PackProgress = 161,
  ZapProgress = 162,
  RepairProgress = 163,
  RebuildProgress = 164,
  PeopleReportFailed = 165,

  // Application, 200 to 219.
  BadDatabaseName = 200,
  DatabaseInUse = 201,  // followed by the database's name
  DatabaseNotCreated = 202,
  DatabaseNotDeleted = 203,  // followed by the database's name
  NoPasswordField = 204,
  SettingsUnreadable = 205,
  BadMailInterval = 206,

  // Controls, 220 to 229.
  RecordLocked = 220,
  BadDate = 221,  // in these five, %1 stands for the text or the field
  BadTime = 222,
  BadNumber = 223,
  BadCharacter = 224,
  MissingValue = 225,
  PathTooLong = 226,  // followed by the longest length
  ViewerNotStarted = 227,

  // Contacts, 230 to 249.
  JobsPartlyDone = 230,  // %1 of %2

  // Mail, 250 to 259.

  // Dialer, 260 to 269.

  // Schedule, 270 to 289.
  PrivateEntry = 270,
  EntryIsGone = 271,

  // Reports and labels, 290 to 309.
  PageOfPages = 290,  // %1 stands for the page, %2 for their number
  PageCount = 291,    // this and the next are followed by the count
  RecordCount = 292,
  ReportNotSaved = 293,
  ReportNotLoaded = 294,
  PrintFailed = 295,
  SheetHasNoLabels = 296,
  LayoutNotSaved = 297,
  LayoutNotLoaded = 298,
  ColorButton = 299,  // the caption of the font dialog's button for the colour of the text

  // Exchange, 310 to 329.
  ProcessingRecord = 310,          // followed by the count
  ExchangeRecord = 311,            // %1 stands for the record's number
  ExchangeRecordAndField = 312,    // and %2 for the field's title
  BackupBeforeImportFailed = 313,  // followed by the reason
  ExportOverOwnTable = 314,
  SlotGridTitles = 315,  // three, separated by commas

  // Administration, 330 to 359.
  LoginTaken = 330,
  LastAdministrator = 331,
  UserNameTooLong = 332,
  PrivatePathNotFull = 333,
  UserTableNotZapped = 334,
  NoBackup = 335,
  CharacterNotAllowed = 336,  // followed by the character
  ListNamesTooLong = 337,
  CutTablePacked = 338,  // %1 stands for the table's file name; followed by the records lost

  // Copies cut short, 410 to 429.
  RestoreFinished = 410,
  RestoreUndone = 411,
  BackupFinished = 412,
  BackupUndone = 413,

  // Preferences, 430 to 449.
  BusinessHoursOutOfOrder = 430,

  // Import and printing, 450 to 469.
  ImportLostCharacters = 450,  // %1 stands for the number of records
  PdfPrinter = 451,            // the name of the printer that writes a PDF file
  PdfFileNeeded = 452,
  PageRangeBackwards = 453,

  // The singular of a word that follows a number, 470 to 489.
  OneMinute = 470,
  OneHour = 471,
  OneDay = 472,
  OneMonth = 473,
  OneYear = 474,
  OneDayBeforehand = 475,

  // The guide, 490 to 499.
  HelpTitle = 490,

  // Databases, user groups and the texts of the controls, 500 to 519.
  DatabaseOpenHere = 500,  // followed by the database's name
  GroupNameTaken = 501,
  NoTableChosen = 502,
  FileDamaged = 503,  // %1 stands for the file, %2 for what is wrong with it
  ConfirmDeleteRecord = 504,
  RecordIsGone = 505,
  LoginParametersInvalid = 506,
  PrivatePathInvalid = 507,
  UserFileNotUpdated = 508,  // followed by the reason
  AccessDenied = 509,

  // Rights to the applications, 520 to 539.
  ReportSourceClosed = 520,  // %1 stands for the report's source
};

}  // namespace vantorel

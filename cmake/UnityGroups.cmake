# Unity groups (cmake/OrvaneUnity.cmake): the files of a group are compiled
# as one translation unit. A file's helpers in its anonymous namespace must
# not share a name with those of another file of its group; where two do,
# rename one or take its file out of the group. A file not named here is
# compiled alone.
orvane_unity_group(orvane_platform 1
  src/platform/AppendFile.cpp
  src/platform/CivilCalendar.cpp
  src/platform/Clock.cpp)
orvane_unity_group(orvane_platform 2
  src/platform/AtomicFile.cpp
  src/platform/DesktopEvents.cpp
  src/platform/DrawSurface.cpp
  src/platform/DsrWatch.cpp
  src/platform/FileBusy.cpp
  src/platform/FileSystem.cpp
  src/platform/FontSubstitution.cpp
  src/platform/Help.cpp)
orvane_unity_group(orvane_platform 3
  src/platform/MessageBox.cpp
  src/platform/RecordingSurface.cpp
  src/platform/Registry.cpp
  src/platform/Replay.cpp
  src/platform/SerialPort.cpp
  src/platform/TextCodec.cpp
  src/platform/TextMetrics.cpp
  src/platform/Timer.cpp)
orvane_unity_group(orvane_platform_qt 1
  src/platform/qt/DesktopNotifications.cpp
  src/platform/qt/ElidedWidgets.cpp
  src/platform/qt/FolderBrowser.cpp
  src/platform/qt/ImageSurface.cpp
  src/platform/qt/PainterSurface.cpp
  src/platform/qt/PdfDocument.cpp
  src/platform/qt/PdfPrintDevice.cpp
  src/platform/qt/PrinterSurface.cpp)
orvane_unity_group(orvane_platform_qt 2
  src/platform/qt/ProgramStart.cpp
  src/platform/qt/QtHelp.cpp
  src/platform/qt/QtMessageBox.cpp
  src/platform/qt/QtPrintDevice.cpp
  src/platform/qt/QtSerialPort.cpp
  src/platform/qt/QtTimers.cpp
  src/platform/qt/QtTranslations.cpp
  src/platform/qt/SessionEnd.cpp)
orvane_unity_group(orvane_app 1
  src/app/EntryTexts.cpp
  src/app/Helpers.cpp
  src/app/IniFile.cpp
  src/app/ListPositions.cpp
  src/app/LocalTime.cpp
  src/app/NumberFormat.cpp
  src/app/SettingValues.cpp
  src/app/Settings.cpp)
orvane_unity_group(orvane_app 2
  src/app/LocalTimeText.cpp
  src/app/SettingsFields.cpp
  src/app/SettingsNotices.cpp
  src/app/SettingsSnapshot.cpp
  src/app/SiblingPrograms.cpp
  src/app/StartupSwitches.cpp
  src/app/TextBuffer.cpp
  src/app/WizardMode.cpp)
orvane_unity_group(orvane_app_qt 1
  src/app/qt/VersionText.cpp
  src/app/qt/frmAbout.cpp
  src/app/qt/frmDataFolder.cpp
  src/app/qt/frmSplash.cpp)
orvane_unity_group(orvane_store 1
  src/store/AnnualReport.cpp
  src/store/BrokenOriginal.cpp
  src/store/DailySummary.cpp
  src/store/DataFileFormat.cpp
  src/store/DataFileText.cpp
  src/store/DataFiles.cpp
  src/store/DataFolder.cpp
  src/store/DayMergeRule.cpp)
orvane_unity_group(orvane_store 2
  src/store/DerivedQuantities.cpp
  src/store/DerivedRepair.cpp
  src/store/EventLog.cpp
  src/store/FileBusyProbe.cpp
  src/store/HourlyAggregate.cpp
  src/store/KnownFiles.cpp
  src/store/ReportFileA.cpp
  src/store/ReportFileB.cpp)
orvane_unity_group(orvane_store 3
  src/store/StoreCommit.cpp
  src/store/StoreNotices.cpp
  src/store/WindSectors.cpp
  src/store/WorkFileReplace.cpp
  src/store/YearFileFormat.cpp)
orvane_unity_group(orvane_link 1
  src/link/CollectionRequests.cpp
  src/link/CollectionSchedule.cpp
  src/link/Commands.cpp
  src/link/Crc32.cpp
  src/link/DewPoint.cpp
  src/link/FrameScanner.cpp
  src/link/Framing.cpp
  src/link/JobGroup.cpp)
orvane_unity_group(orvane_link 2
  src/link/LinkLogText.cpp
  src/link/Packet.cpp
  src/link/Queue.cpp
  src/link/RecordDecoder.cpp
  src/link/RecordLimits.cpp
  src/link/ReportFileDayFiles.cpp
  src/link/Routes.cpp
  src/link/Sequence.cpp)
orvane_unity_group(orvane_link 3
  src/link/SequenceReadData.cpp
  src/link/SequenceReceive.cpp
  src/link/SequenceRequests.cpp
  src/link/StoredRecord.cpp
  src/link/ctlCore.cpp)
orvane_unity_group(orvane_viewdata 1
  src/viewdata/Calendar.cpp
  src/viewdata/CellFormat.cpp
  src/viewdata/ColumnReader.cpp
  src/viewdata/DataFileLines.cpp
  src/viewdata/FieldText.cpp
  src/viewdata/GridMerge.cpp
  src/viewdata/GridSelection.cpp
  src/viewdata/ObservationArrays.cpp)
orvane_unity_group(orvane_viewdata 2
  src/viewdata/PeriodExtraction.cpp
  src/viewdata/ReportColumns.cpp
  src/viewdata/ReportTable.cpp
  src/viewdata/ReportTables.cpp
  src/viewdata/SeriesStats.cpp
  src/viewdata/TableModel.cpp
  src/viewdata/TableSummary.cpp
  src/viewdata/TextWidth.cpp)
orvane_unity_group(orvane_viewdata 3
  src/viewdata/SunTime.cpp
  src/viewdata/TenDayStatistics.cpp
  src/viewdata/Units.cpp
  src/viewdata/ViewArraySets.cpp
  src/viewdata/ViewLoaders.cpp
  src/viewdata/WindDirection.cpp
  src/viewdata/YearFileLoader.cpp)
orvane_unity_group(orvane_viewdata_qt 1
  src/viewdata/qt/FrozenPane.cpp
  src/viewdata/qt/ReportGrid.cpp
  src/viewdata/qt/ReportGridDelegate.cpp
  src/viewdata/qt/ReportGridModel.cpp)
orvane_unity_group(orvane_charts 1
  src/charts/ChartAxis.cpp
  src/charts/ChartEngine.cpp
  src/charts/ChartFrame.cpp
  src/charts/ChartSeriesDraw.cpp
  src/charts/DirectionSeries.cpp
  src/charts/DrawGraph.cpp
  src/charts/GraphData.cpp
  src/charts/ReportGraphTables.cpp)
orvane_unity_group(orvane_charts 2
  src/charts/ReportGraphs.cpp
  src/charts/ReportRoses.cpp
  src/charts/ScaleLadders.cpp
  src/charts/WindRose.cpp)
orvane_unity_group(orvane_compare 1
  src/compare/ComparisonGraphs.cpp
  src/compare/SiteCells.cpp
  src/compare/SiteGrid.cpp
  src/compare/SiteLoad.cpp
  src/compare/SiteTable.cpp
  src/compare/ThreePlaceDayTables.cpp
  src/compare/ThreePlaceSeries.cpp
  src/compare/ThreePlaceSites.cpp)
orvane_unity_group(orvane_compare 2
  src/compare/ThreePlaceMonthTables.cpp
  src/compare/ThreePlaceYearTable.cpp)
orvane_unity_group(orvane_forecast 1
  src/forecast/DataFileTable.cpp
  src/forecast/DayCombination.cpp
  src/forecast/DayElementParams.cpp
  src/forecast/DayForecastDrawing.cpp)
orvane_unity_group(orvane_forecast 2
  src/forecast/DayForecastModel.cpp
  src/forecast/DayForecastView.cpp
  src/forecast/DayHistory.cpp
  src/forecast/DayObservations.cpp
  src/forecast/DayViewStyles.cpp
  src/forecast/DayWindow.cpp
  src/forecast/ExtremeDating.cpp
  src/forecast/ForecastAxes.cpp)
orvane_unity_group(orvane_forecast 3
  src/forecast/ForecastCaptions.cpp
  src/forecast/ForecastDrawing.cpp
  src/forecast/ForecastFileCache.cpp
  src/forecast/ForecastFileNames.cpp
  src/forecast/ForecastHours.cpp
  src/forecast/ForecastModels.cpp
  src/forecast/ForecastViewState.cpp
  src/forecast/HarmonicFit.cpp)
orvane_unity_group(orvane_forecast 4
  src/forecast/TemperatureTrend.cpp
  src/forecast/TenDayHistory.cpp
  src/forecast/TenDayObservations.cpp
  src/forecast/TenDayWalk.cpp
  src/forecast/TwelveMonthDrawing.cpp)
orvane_unity_group(orvane_forecast 5
  src/forecast/TwelveMonthView.cpp
  src/forecast/YearForecastModel.cpp)
orvane_unity_group(orvane_print 1
  src/print/ForecastPageRules.cpp
  src/print/ForecastPages.cpp)
orvane_unity_group(orvane_print 2
  src/print/GraphCellPage.cpp
  src/print/GridPrinters.cpp
  src/print/PageFrame.cpp
  src/print/PageLayouts.cpp
  src/print/PrintCommand.cpp
  src/print/PrintSnapshot.cpp
  src/print/PrintedRose.cpp
  src/print/RenderPage.cpp)
orvane_unity_group(orvane_print 3
  src/print/TablePage.cpp
  src/print/ThreeSitePage.cpp)
orvane_unity_group(orvane_server 1
  src/server/BackupJob.cpp
  src/server/ChosenHour.cpp
  src/server/Collector.cpp
  src/server/ComTestRound.cpp
  src/server/FetchSummary.cpp
  src/server/ManualCollection.cpp
  src/server/ProgramModes.cpp
  src/server/RefusalTexts.cpp)
orvane_unity_group(orvane_server 2
  src/server/SettingsReport.cpp
  src/server/TrayClicks.cpp)
orvane_unity_group(orvane_server_qt 1
  src/server/qt/ManualCollectPanel.cpp
  src/server/qt/TrayPictures.cpp
  src/server/qt/frmCollectWindow.cpp
  src/server/qt/frmLogView.cpp
  src/server/qt/frmManualCollect.cpp
  src/server/qt/frmServer.cpp)
orvane_unity_group(orvane_setup 1
  src/setup/CoordinateBoxes.cpp
  src/setup/EnvironmentChoices.cpp
  src/setup/GroupRows.cpp
  src/setup/LocaleFile.cpp
  src/setup/ReviseBoxes.cpp
  src/setup/RouteGrid.cpp
  src/setup/RouteRepair.cpp
  src/setup/SetupMessages.cpp)
orvane_unity_group(orvane_setup 2
  src/setup/StationRows.cpp
  src/setup/WizardGroupList.cpp
  src/setup/clsUpDown.cpp)
orvane_unity_group(orvane_setup_qt 1
  src/setup/qt/EntryBoxes.cpp
  src/setup/qt/EnvironmentPage.cpp
  src/setup/qt/SettingsDialog.cpp
  src/setup/qt/SetupWindows.cpp
  src/setup/qt/UpDownBox.cpp
  src/setup/qt/WizardGroupListPage.cpp
  src/setup/qt/WizardPanel.cpp
  src/setup/qt/frmGraphUnit.cpp)
orvane_unity_group(orvane_setup_qt 2
  src/setup/qt/frmChannelSetup.cpp
  src/setup/qt/frmInterval.cpp
  src/setup/qt/frmLogCollect.cpp
  src/setup/qt/frmWizPending.cpp)
orvane_unity_group(orvane_setup_qt 3
  src/setup/qt/frmLoadSensor.cpp
  src/setup/qt/frmWizClose.cpp)
orvane_unity_group(orvane_setup_qt 4
  src/setup/qt/frmRevise.cpp
  src/setup/qt/frmWizOpen.cpp)
orvane_unity_group(orvane_maint 1
  src/maint/CableFlags.cpp
  src/maint/CableTransfer.cpp
  src/maint/ConsoleText.cpp
  src/maint/IdWriting.cpp
  src/maint/ProgressBar.cpp
  src/maint/SalvagePlan.cpp
  src/maint/SalvageProcessing.cpp
  src/maint/SalvageReply.cpp)
orvane_unity_group(orvane_maint 2
  src/maint/StationIds.cpp
  src/maint/ctlMAT.cpp)
orvane_unity_group(orvane_maint_qt 1
  src/maint/qt/IdWritePage.cpp
  src/maint/qt/WindowConsole.cpp
  src/maint/qt/clsProgressBar.cpp
  src/maint/qt/frmCableCollect.cpp)
orvane_unity_group(orvane_mainwin 1
  src/mainwin/CommandLocks.cpp
  src/mainwin/DataFileDate.cpp
  src/mainwin/DateSteps.cpp
  src/mainwin/FollowRecord.cpp
  src/mainwin/MainViewBuilders.cpp
  src/mainwin/MainWindowRules.cpp
  src/mainwin/ReportPages.cpp
  src/mainwin/ReportViews.cpp)
orvane_unity_group(orvane_mainwin 2
  src/mainwin/RecordFollower.cpp
  src/mainwin/StationPanel.cpp
  src/mainwin/ThreeSitePanel.cpp
  src/mainwin/TypedDate.cpp
  src/mainwin/ViewController.cpp
  src/mainwin/ViewDrawings.cpp
  src/mainwin/ViewPages.cpp
  src/mainwin/ViewState.cpp)
orvane_unity_group(orvane_mainwin_qt 1
  src/mainwin/qt/DatePicker.cpp
  src/mainwin/qt/ForecastContainers.cpp
  src/mainwin/qt/GraphBox.cpp
  src/mainwin/qt/ReportPage.cpp
  src/mainwin/qt/ScrollBox.cpp
  src/mainwin/qt/TabControl.cpp
  src/mainwin/qt/ThreeSiteContainer.cpp)
orvane_unity_group(orvane_mainwin_qt 2
  src/mainwin/qt/WindowPrintSource.cpp
  src/mainwin/qt/frmTop.cpp
  src/mainwin/qt/frmTopCommands.cpp
  src/mainwin/qt/frmTopControls.cpp
  src/mainwin/qt/frmTopMaintenance.cpp
  src/mainwin/qt/frmTopMenus.cpp
  src/mainwin/qt/frmTopSettings.cpp
  src/mainwin/qt/frmTopView.cpp)
orvane_unity_group(orvane_mainwin_qt 3
  src/mainwin/qt/StatusTextPanel.cpp
  src/mainwin/qt/TitleBox.cpp)
orvane_unity_group(test_platform 1
  tests/platform/DrawSurfaceTest.cpp
  tests/platform/DsrWatchTest.cpp)
orvane_unity_group(test_platform 2
  tests/platform/AppendSyncsTest.cpp
  tests/platform/ReplayTest.cpp
  tests/platform/TextCodecTest.cpp)
orvane_unity_group(test_platform_qt 1
  tests/platform/qt/ImageSurfaceTest.cpp
  tests/platform/qt/PdfPrintDeviceTest.cpp
  tests/platform/qt/QtSerialPortTest.cpp)
orvane_unity_group(test_app 1
  tests/app/EntryTextsTest.cpp
  tests/app/HelpersTest.cpp
  tests/app/IniFileTest.cpp
  tests/app/ListPositionsTest.cpp
  tests/app/LocalTimeTest.cpp
  tests/app/NumberFormatTest.cpp
  tests/app/SettingValuesTest.cpp)
orvane_unity_group(test_app 2
  tests/app/SettingsNoticesTest.cpp
  tests/app/SettingsSnapshotTest.cpp
  tests/app/SettingsTest.cpp
  tests/app/SettingsTextTest.cpp
  tests/app/SiblingProgramsTest.cpp)
orvane_unity_group(test_store 1
  tests/store/AnswerWriteTest.cpp
  tests/store/DamagedFileTest.cpp
  tests/store/DataFileReaderTest.cpp
  tests/store/DataFileTextTest.cpp
  tests/store/DataFilesTest.cpp
  tests/store/DayFileMergeTest.cpp
  tests/store/DerivedQuantitiesTest.cpp
  tests/store/DerivedRepairTest.cpp)
orvane_unity_group(test_store 2
  tests/store/ElementsTest.cpp
  tests/store/EventLogTest.cpp
  tests/store/HourlyAggregateTest.cpp
  tests/store/MonthFileMergeTest.cpp
  tests/store/SearchLastDateTest.cpp)
orvane_unity_group(test_link 1
  tests/link/CollectionRequestsTest.cpp
  tests/link/CommandsTest.cpp
  tests/link/Crc32Test.cpp
  tests/link/DewPointTest.cpp
  tests/link/FramingTest.cpp
  tests/link/JobGroupTest.cpp
  tests/link/LinkLogTextTest.cpp
  tests/link/PacketTest.cpp)
orvane_unity_group(test_link 2
  tests/link/FrameScannerTest.cpp
  tests/link/QueueTest.cpp
  tests/link/RoutesTest.cpp
  tests/link/SequenceFixture.cpp
  tests/link/SequenceIncompleteTest.cpp
  tests/link/SequenceLogGoldenTest.cpp
  tests/link/SequenceSendTest.cpp
  tests/link/StoredRecordTest.cpp)
orvane_unity_group(test_link 3
  tests/link/SequenceCommitTest.cpp
  tests/link/SequenceReadDataTest.cpp)
orvane_unity_group(test_viewdata 1
  tests/viewdata/CalendarTest.cpp
  tests/viewdata/CellFormatTest.cpp
  tests/viewdata/ColumnReaderTest.cpp
  tests/viewdata/GridMergeTest.cpp
  tests/viewdata/GridSelectionTest.cpp
  tests/viewdata/PeriodExtractionTest.cpp
  tests/viewdata/ReportTablesTest.cpp
  tests/viewdata/SeriesStatsTest.cpp)
orvane_unity_group(test_viewdata 2
  tests/viewdata/SunTimeTest.cpp
  tests/viewdata/TableModelTest.cpp
  tests/viewdata/TenDayStatisticsTest.cpp
  tests/viewdata/TextWidthTest.cpp
  tests/viewdata/UnitsTest.cpp
  tests/viewdata/ViewLoadersTest.cpp
  tests/viewdata/WindDirectionTest.cpp)
orvane_unity_group(test_charts 1
  tests/charts/AxisTest.cpp
  tests/charts/FrameTest.cpp
  tests/charts/GoldenGraphTest.cpp
  tests/charts/ScaleLaddersTest.cpp)
orvane_unity_group(test_compare 1
  tests/compare/ComparisonGraphsTest.cpp
  tests/compare/ThreePlaceDayTablesTest.cpp
  tests/compare/ThreePlaceMonthTablesTest.cpp
  tests/compare/ThreePlaceReadBackTest.cpp
  tests/compare/ThreePlaceViewTest.cpp
  tests/compare/ThreePlaceYearTableTest.cpp)
orvane_unity_group(test_forecast 1
  tests/forecast/DataFileTableTest.cpp
  tests/forecast/DataFileWriter.cpp
  tests/forecast/DayCombinationTest.cpp
  tests/forecast/DayForecastModelTest.cpp
  tests/forecast/DayWindowTest.cpp
  tests/forecast/ExtremeDatingTest.cpp
  tests/forecast/ForecastAxesTest.cpp
  tests/forecast/ForecastHoursTest.cpp)
orvane_unity_group(test_forecast 2
  tests/forecast/ForecastDrawingTest.cpp
  tests/forecast/ForecastFileCacheTest.cpp
  tests/forecast/ForecastViewBuildTest.cpp
  tests/forecast/ForecastViewStateTest.cpp
  tests/forecast/HarmonicFitTest.cpp
  tests/forecast/TemperatureTrendTest.cpp
  tests/forecast/TenDayWalkTest.cpp)
orvane_unity_group(test_forecast 3
  tests/forecast/ForecastInputFaultsTest.cpp
  tests/forecast/StationHistory.cpp)
orvane_unity_group(test_print 1
  tests/print/ForecastPagesTest.cpp
  tests/print/GraphPagesTest.cpp
  tests/print/PrintCommandTest.cpp
  tests/print/TablePagesTest.cpp
  tests/print/ThreeSitePageTest.cpp)
orvane_unity_group(test_server 1
  tests/server/PlanningReadsTest.cpp
  tests/server/PortLossTest.cpp
  tests/server/SettingsReportTest.cpp
  tests/server/TrayClicksTest.cpp)
orvane_unity_group(test_setup 1
  tests/setup/CoordinateBoxesTest.cpp
  tests/setup/EnvironmentChoicesTest.cpp
  tests/setup/GroupRowsTest.cpp
  tests/setup/LocaleFileTest.cpp
  tests/setup/ReviseBoxesTest.cpp
  tests/setup/RouteGridTest.cpp
  tests/setup/UpDownTest.cpp
  tests/setup/WizardGroupListTest.cpp)
orvane_unity_group(test_setup_qt 1
  tests/setup/qt/ChannelSetupTest.cpp
  tests/setup/qt/EnvironmentWindowsTest.cpp
  tests/setup/qt/GroupInfoTest.cpp
  tests/setup/qt/PluvetInfoTest.cpp
  tests/setup/qt/SetupPicturesTest.cpp
  tests/setup/qt/WizardTest.cpp)
orvane_unity_group(test_maint 1
  tests/maint/CableTransferTest.cpp
  tests/maint/ConsoleTextTest.cpp
  tests/maint/CtlMatTest.cpp
  tests/maint/IdWritingTest.cpp
  tests/maint/ProgressBarTest.cpp
  tests/maint/SalvagePlanTest.cpp
  tests/maint/SalvageProcessingTest.cpp
  tests/maint/SalvageReplyTest.cpp)
orvane_unity_group(test_maint_qt 1
  tests/maint/qt/FrmCableCollectTest.cpp
  tests/maint/qt/IdWritePageTest.cpp
  tests/maint/qt/MaintPicturesTest.cpp)
orvane_unity_group(test_mainwin 1
  tests/mainwin/CommandLocksTest.cpp
  tests/mainwin/DateStepsTest.cpp
  tests/mainwin/FollowRecordTest.cpp
  tests/mainwin/RecordFollowerTest.cpp)
orvane_unity_group(test_mainwin 2
  tests/mainwin/MainLayoutTest.cpp
  tests/mainwin/MainWindowRulesTest.cpp
  tests/mainwin/ReportViewsTest.cpp
  tests/mainwin/StationPanelTest.cpp
  tests/mainwin/ThreeSitePanelTest.cpp
  tests/mainwin/TypedDateTest.cpp
  tests/mainwin/ViewControllerTest.cpp)
orvane_unity_group(test_mainwin_qt 1
  tests/mainwin/qt/FirstRunTest.cpp
  tests/mainwin/qt/FrmTopTest.cpp
  tests/mainwin/qt/MainWindowPicturesTest.cpp
  tests/mainwin/qt/MenuCommandsTest.cpp
  tests/mainwin/qt/ScrollBoxTest.cpp
  tests/mainwin/qt/SettingsCommandsTest.cpp
  tests/mainwin/qt/WindowPrintTest.cpp)
orvane_unity_group(test_e2e 1
  tests/e2e/E2eHarness.cpp
  tests/e2e/HistoryFetchTest.cpp)
orvane_unity_group(test_tools 1
  tests/tools/CodecTest.cpp
  tests/tools/ConfigTest.cpp
  tests/tools/ConsoleTest.cpp)
orvane_unity_group(test_tools 2
  tests/tools/OutputScheduleTest.cpp
  tests/tools/PtyExchangeTest.cpp)
orvane_unity_group(test_support 1
  tests/support/selftest/CaseNamesTest.cpp
  tests/support/selftest/GoldenTest.cpp
  tests/support/selftest/MessageRecorderTest.cpp
  tests/support/selftest/ProgramStateTest.cpp)
orvane_unity_group(orvane_testsupport 1
  tests/support/Golden.cpp
  tests/support/TestSupport.cpp)
orvane_unity_group(pluvet_sim_core 1
  tools/sim/Config.cpp
  tools/sim/ConsoleSim.cpp
  tools/sim/Crc32.cpp
  tools/sim/FaultPlan.cpp
  tools/sim/Framing.cpp
  tools/sim/Modem.cpp
  tools/sim/Network.cpp
  tools/sim/OutputSchedule.cpp)
orvane_unity_group(pluvet_sim_core 2
  tools/sim/GroupSim.cpp
  tools/sim/Packet.cpp
  tools/sim/Port.cpp
  tools/sim/SimRunner.cpp
  tools/sim/Station.cpp
  tools/sim/Weather.cpp)

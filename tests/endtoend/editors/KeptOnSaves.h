#pragma once
// The Saves of the demo's editors that stay on whatever was edited: each writes its page's values as they stand, so
// that a walk can press it as it finds it (the walk over the unedited Saves meets each of them lit).

struct TKeptSave {
    const char* Form;
    const char* Save;
};

// The Saves that stay on whatever was edited. Each writes its page's values as they stand (or only the rows edited),
// is disabled only while it writes and comes back after every try, a successful one too; the edits of its page light
// it not at all or only some of them, so it cannot wait for an edit. The clocks come on with the time they show, so
// that the time can be set again.
inline const TKeptSave KeptOnByDesign[] = {
    // The DALI line's address change: a command with its own two address boxes, not a value read from the module.
    {"frmQueControl", "bitbtnModifyDL"},
    // The wall panels' HVAC page: every block (base, mode, broadcast, connection, route, remote options) is written
    // as shown; their Saves follow the page's controls, which the HVAC function read turns on.
    {"frmPanel", "btnSignINBase"},
    {"frmPanel", "btnSignINMode"},
    {"frmPanel", "btnSaveBorad"},
    {"frmPanel", "btnConnSaveInfo"},
    {"frmPanel", "btnSave"},
    {"frmPanel", "btnsaveset"},
    // The thermostat's settings, status and unit with offset; the music page; the shown pages and the lamp delay
    // of the basic settings; the radio's stations (only the rows edited are written).
    {"frmPanel", "BitBtn16"},
    {"frmPanel", "btnThtest"},
    {"frmPanel", "BitBtn1"},
    {"frmPanel", "btnSaveForMusic"},
    {"frmPanel", "btnModifilyShowPage"},
    {"frmPanel", "bitbtnSaveLamp"},
    {"frmPanel", "bibtnRadio"},
    // The sensors' security items, settings, logic blocks (a block shown lights it, and its relation, condition
    // boxes, remarks and valid states are saved by it without lighting it), fire settings, relays, the ultrasonic
    // sensor's code remarks and the analog kinds of the 12-channel sensor.
    {"frmSensorTouchPoint", "Button4"},
    {"frmSensorsH", "btnSaveIndetail"},
    {"frmSensorsH", "btnSaveInLogic"},
    {"frmSensorsH", "Button6"},
    {"frmUltrasonic", "BitBtn13"},
    {"frmUltrasonic", "btnSaveIndetail"},
    {"frmUltrasonic", "btnSaveInLogic"},
    {"frmUltrasonic", "Button6"},
    {"frmUltrasonic", "btnRelays"},
    {"frm12ChannelSensor", "btnSave"},
    {"frm12ChannelSensor", "bibtnModifyAnalog"},
    // The fresh-air controller's mode, times, power and relays, and the module control's settings and status.
    {"frmCurtainController", "btnSave"},
    {"frmCurtainController", "btnSaveTime"},
    {"frmCurtainController", "btnSaveEle"},
    {"frmCurtainController", "btnRelayOne"},
    {"frmCurtainController", "btnRelayTwo"},
    {"frmCurtainController", "btnRelayThree"},
    {"frmCurtainController", "btnDetailSet"},
    {"frmCurtainController", "btnSignINMode"},
    // The HVAC controller's temperature broadcast.
    {"frmAirCondition", "btnSaveBorad"},
    // The clocks of the timer, the logic controller, the security modules, the GPRS module and the energy meter.
    {"frmTimer", "bitbtnModifyDate"},
    {"frmLogicDevice", "bitbtnModifyDate"},
    {"frmsecurityModule", "bitbtnModifyDate"},
    {"frmNewSecu", "bitbtnModifyDate"},
    {"frmGPRS", "bitbtnModifyDate"},
    {"frmAmmeter", "bitbtnModifyDate"},
    // The logic controller's enable flag and time broadcast.
    {"frmLogicDevice", "bitbtnModifyDeviceEnable"},
    {"frmLogicDevice", "btnSave"},
    // The audio player's stations (only the rows edited are written) and function switches.
    {"frmTuvradio", "bibtnRadio"},
    {"frmTuvradio", "btnModify"},
    // The security modules: daylight saving, and each page's area settings, dial-out, arming, vacation, bypass and
    // defence lines, written for the area chosen.
    {"frmsecurityModule", "btnSaveTime"},
    {"frmsecurityModule", "Button1"},
    {"frmsecurityModule", "Button3"},
    {"frmsecurityModule", "Button5"},
    {"frmsecurityModule", "btnSaveExitDelay"},
    {"frmsecurityModule", "btnAutoTime"},
    {"frmsecurityModule", "bibtnSaveTimeVacation"},
    {"frmsecurityModule", "btnAdd"},
    {"frmsecurityModule", "btnSaveAdvanced"},
    {"frmNewSecu", "btnSaveTime"},
    {"frmNewSecu", "btnSaveBasic"},
    {"frmNewSecu", "btnSaveDial"},
    {"frmNewSecu", "btnSaveAS"},
    {"frmNewSecu", "btnSaveVacation"},
    {"frmNewSecu", "btnSaveBypass"},
    {"frmNewSecu", "btnSaveAdvanced"},
    // The GPRS module: message centre and area code (written also when both are empty), control groups, simple
    // control, reports, temporary managers and transfer numbers.
    {"frmGPRS", "btnsaveImprot"},
    {"frmGPRS", "btnWPhone"},
    {"frmGPRS", "BitBtn3"},
    {"frmGPRS", "btnwReport"},
    {"frmGPRS", "btnSaveNUm"},
    {"frmGPRS", "btnSaveTran"},
    // The energy meter: poll delay, rate, the timer it follows, the calibration registers, and the voltage meter's
    // ranges.
    {"frmAmmeter", "bitbtnSaveDelay"},
    {"frmAmmeter", "bitbtnSaveRate"},
    {"frmAmmeter", "btnModifyTimer"},
    {"frmAmmeter", "bitbtnSaveOfU"},
    {"frmAmmeter", "bitbtnAdjustOfI"},
    {"frmAmmeter", "BitBtn4"},
    {"frmAmmeter", "BitBtn7"},
    {"frmAmmeter", "bibtnVoltageArea"},
    // The remote sensors' logic functions (remark and status, motion sensor) and security items.
    {"frmRemoteSender", "BtnModifyRemark"},
    {"frmRemoteSender", "btnModifyMoveSensor"},
    {"frmRemoteSender", "Button4"},
    // The newer EIB converter's lighting and curtain rows (the rows edited are written).
    {"frmEIBNew", "btnLightSave"},
    {"frmEIBNew", "btnCurtain"},
    // The home controller converter's button broadcast (all ten buttons of the unit shown) and the CM converter's
    // air conditioners (every row shown): their "Save..." open nothing, they write.
    {"frmHaiToBus", "btnStatusSave"},
    {"frmCM2Zan", "btnEditKeyFun"},
};

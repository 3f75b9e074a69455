-- Lists of the control-target editor that target grids show by code: HVAC controls of panels, GPRS controls,
-- HVAC fan speeds and modes, temperature and humidity modes. The control-target editor adds their rows.
create table tmpAirControlTypeForPanelControl (ID integer primary key, NoteInChn text, NoteInEng text);
create table tmpAirControlGPRS (ID integer primary key, NoteInChn text, NoteInEng text);
create table tmpAirControlMode1 (ID integer primary key, NoteInChn text, NoteInEng text);
create table tmpAirControlMode2 (ID integer primary key, NoteInChn text, NoteInEng text);
create table tmpThMode (ID integer primary key, NoteInChn text, NoteInEng text);

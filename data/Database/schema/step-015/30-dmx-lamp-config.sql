-- The material details recorded for a lamp of the DMX lamp library (by lamp type, sub-type and start address);
-- the DMX scene editor's lamp paste copies them from one lamp to another.
create table tblCurLampConfig (
  MaterialID integer, DMXStartAddr integer, DMXLampSubType integer, DMXLampType integer,
  MaterialDtlID integer
);
create index tblCurLampConfigLamp on tblCurLampConfig (DMXLampType, DMXLampSubType, DMXStartAddr);

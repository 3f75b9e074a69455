-- The rest of the DMX lamp library (lamp types, sub-types, materials and their details are created with the
-- dimmer definitions): channel properties, the channels of each sub-type, the start addresses of each
-- sub-type, and the materials stored for a sub-type with their channel levels. The library belongs to no
-- device; the installer builds it and it starts empty. A sub-type is always named by its lamp type and its code.
create table defDMXProperty (DMXPropertyID integer primary key, Remark text);
create table defDMXChnsPropertyOfCurSubType (
  DMXChnsNO integer, DMXLampSubType integer, DMXLampType integer,
  ChangeLevel integer,                          -- 1..100
  DMXPropertyID integer,                        -- -1 when the property was gone when the sub-type was saved
  primary key (DMXLampType, DMXLampSubType, DMXChnsNO)
);
create table defDMXStartAddr (
  DMXStartAddr integer, DMXLampSubType integer, DMXLampType integer,
  primary key (DMXStartAddr, DMXLampSubType, DMXLampType)
);
create table tblSubTypeMaterial (
  MaterialID integer, DMXLampSubType integer, DMXLampType integer,
  primary key (MaterialID, DMXLampSubType, DMXLampType)
);
create table tblSubTypeMaterialDtl (
  MaterialDtlID integer, MaterialID integer, DMXLampSubType integer, DMXLampType integer,
  primary key (MaterialDtlID, MaterialID, DMXLampSubType, DMXLampType)
);
create table tblDMXChnsOfMaterialDtl (
  DMXChnsNO integer, MaterialDtlID integer, MaterialID integer, DMXLampSubType integer, DMXLampType integer,
  LevelValue integer,
  primary key (DMXChnsNO, MaterialDtlID, MaterialID, DMXLampSubType, DMXLampType)
);

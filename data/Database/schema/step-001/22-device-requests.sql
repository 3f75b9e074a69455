-- Project tables of the shared device requests.

-- The picture file name kept for a device address (written by the editors of the families that show device
-- pictures); an address change moves the rows.
create table tblPic (SubNetID integer, DeviceID integer, PicName text);
create index tblPicAddress on tblPic (SubNetID, DeviceID);

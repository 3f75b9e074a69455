-- Bus communication settings beyond the foundation's communication row.

-- A serial port named by the installer (for example ttyUSB0 or /dev/ttyS1). When it is set it is used instead
-- of COMPort, which counts the ports the system lists from 1.
alter table tblCurCommunicateWay add column COMPortName text;

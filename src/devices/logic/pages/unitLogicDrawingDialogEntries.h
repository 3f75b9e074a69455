#pragma once
// The dialogs the graphical logic-table editor opens by window name from its block menu and its main menu, each
// through its entry (called before it is shown modally). Until the logic family registers one, opening it says
// that it is not available yet. The block records they edit are the family's shared LogicImages; the editor
// redraws from them after the dialog closed.

#include <QString>
#include <QtGlobal>
#include <functional>

inline constexpr const char* SetLogicPartFormName = "frmSetLogicPart";
inline constexpr const char* LogicTableRemarkFormName = "frmModifilyLogicTableRemark";
inline constexpr const char* SaveStateFormName = "FrmSaveState";
inline constexpr const char* EditGroupFor1102FormName = "frmEditGroupFor1102";

// frmSetLogicPart: the relation, delay and four inputs of one block (index 0-23) of the logic number whose
// record 1 carries `logicNo`. Sets IsLogicTableModified when it changed the record and IsLinkRemoved when it
// released a link input.
class ISetLogicPartEntry {
public:
    virtual ~ISetLogicPartEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint16 logicNo, quint8 blockIndex, quint8 subNetID, quint8 deviceID,
                                        const QString& model, quint16 deviceType) = 0;
};

// frmModifilyLogicTableRemark: the remark of a block and, on 1105-1107, of its output group. After the device
// confirmed a remark the dialog asks the editor to repaint the block's strips through the hook.
class ILogicTableRemarkEntry {
public:
    virtual ~ILogicTableRemarkEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 blockIndex, quint16 logicNo,
                                        quint16 deviceType) = 0;
    virtual void SetRepaintBlock(std::function<void(int block)> repaint) = 0;
};

// FrmSaveState (1104): the objects read into tmpObjState, their states and save settings.
class ISaveStateEntry {
public:
    virtual ~ISaveStateEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 objectCount) = 0;
};

// frmEditGroupFor1102 (1102-1104): the four controlled groups of a block, their rules and remarks.
class IEditGroupFor1102Entry {
public:
    virtual ~IEditGroupFor1102Entry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint16 deviceType,
                                        quint8 dayType, const QString& dayTypeText, quint8 blockIndex) = 0;
};

#pragma once
// Names for every entry of the three text tables (core/text_tables.h), after the
// English texts. Abbreviated captions and misspelt texts are named for what they mean.
#include "core/settings.h"

namespace tirenka {

namespace messageEntry {
inline constexpr int SaveError = 1;
inline constexpr int FileNotFound = 2;
inline constexpr int TooManyNodes = 3;
inline constexpr int SingularSystem = 4;
inline constexpr int PreProcessing = 5;
inline constexpr int ExistingFile = 6;
inline constexpr int ReadError = 7;
inline constexpr int NumberingNodes = 8;
inline constexpr int InvalidParameter = 9;
inline constexpr int InvalidName = 10;
inline constexpr int NeedMouse = 11;
inline constexpr int TooManyElements = 12;
inline constexpr int InvalidData = 13;
inline constexpr int InitialFrequency = 14;
inline constexpr int FinalFrequency = 15;
inline constexpr int LowerGain = 16;
inline constexpr int UpperGain = 17;
inline constexpr int NeedVga = 18;
inline constexpr int FrequencyStep = 19;
inline constexpr int SaveResults = 20;
inline constexpr int SaveScreen = 21;
inline constexpr int AcAnalysis = 22;
inline constexpr int NodesChanged = 23;
inline constexpr int CircuitChanged = 24;
inline constexpr int BackToDosChoice = 25;  // padded, a choice of the exit dialog
inline constexpr int RestartChoice = 26;    // padded, a choice of the exit dialog
inline constexpr int Restart = 27;
inline constexpr int End = 28;
inline constexpr int EditorGrid = 29;
inline constexpr int ElementName = 30;
inline constexpr int PhaseGraphic = 31;
inline constexpr int LoadCircuit = 32;
inline constexpr int SaveCircuit = 33;
inline constexpr int SaveNetlist = 34;
inline constexpr int AnalysisNode = 35;
inline constexpr int SpecificFrequency = 36;
inline constexpr int InvalidTrafo = 37;
inline constexpr int NoSource = 38;
inline constexpr int NoGround = 39;
inline constexpr int FloatingNode = 40;
inline constexpr int SourceLoop = 41;
inline constexpr int ShortedSource = 42;
inline constexpr int Landmarks = 43;
inline constexpr int Peak = 44;
inline constexpr int HalfPowerLow = 45;
inline constexpr int HalfPowerHigh = 46;
inline constexpr int Bandwidth = 47;
inline constexpr int Center = 48;
inline constexpr int QualityFactor = 49;
inline constexpr int UnityGain = 50;
inline constexpr int PhaseMargin = 51;
inline constexpr int PhaseCrossover = 52;
inline constexpr int GainMargin = 53;
inline constexpr int NoLandmark = 54;  // "none": a landmark the range does not hold
inline constexpr int Quantity = 55;
inline constexpr int Voltage = 56;
inline constexpr int Ratio = 57;
inline constexpr int Impedance = 58;
inline constexpr int ReferenceNode = 59;
inline constexpr int PhaseCurve = 60;
inline constexpr int PlainPhase = 61;
inline constexpr int ContinuousPhase = 62;
inline constexpr int GroupDelay = 63;
inline constexpr int IdealOpAmp = 64;  // "ideal: Rout = 0"
inline constexpr int NotAFile = 65;
inline constexpr int NoPermission = 66;
inline constexpr int NameTooLong = 67;
inline constexpr int FileTooLarge = 68;
inline constexpr int NotACircuit = 69;
inline constexpr int ChangedSinceLoad = 70;  // the file on disk is not the one loaded
inline constexpr int FolderDeleted = 71;     // the program started in a folder that is gone
inline constexpr int NowIn = 72;             // the folder used instead
inline constexpr int SaveOnlyIn = 73;        // followed by " : " and the folder whose files are kept
inline constexpr int ExportTable = 74;       // the response as a CSV table
inline constexpr int ExportPlot = 75;        // the plot as an SVG picture
inline constexpr int PolesAndZeros = 76;
inline constexpr int Inexact = 77;           // after PolesAndZeros and a blank
inline constexpr int Poles = 78;
inline constexpr int Zeros = 79;
inline constexpr int Cancelled = 80;         // a pole and a zero that cancel
inline constexpr int Unstable = 81;          // a pole in the right half-plane
inline constexpr int NoFinitePoles = 82;
inline constexpr int QuantityIsZero = 83;    // at every frequency
inline constexpr int OutOfRange = 84;        // a gain that no real holds
inline constexpr int PoleZeroMarks = 85;     // on the plot's frequency axis
inline constexpr int Step = 86;              // a value stepped through a list: one curve each
inline constexpr int Count = Step;           // the last entry
}  // namespace messageEntry

namespace labelEntry {
inline constexpr int Attention = 1;
inline constexpr int Error = 2;
inline constexpr int Save = 3;
inline constexpr int Load = 4;
inline constexpr int Replace = 5;
inline constexpr int Frequency = 6;
inline constexpr int Phase = 7;
inline constexpr int Module = 8;
inline constexpr int Real = 9;
inline constexpr int Imaginary = 10;
inline constexpr int Decibel = 11;
inline constexpr int HertzUnit = 12;  // the units 12..16 begin with a blank
inline constexpr int RadiansPerSecondUnit = 13;
inline constexpr int DecibelUnit = 14;
inline constexpr int VoltUnit = 15;
inline constexpr int DegreeUnit = 16;
inline constexpr int End = 17;
inline constexpr int Initial = 18;
inline constexpr int Final = 19;
inline constexpr int Min = 20;
inline constexpr int Max = 21;
inline constexpr int Gain = 22;
inline constexpr int Transistors = 23;
inline constexpr int Sources = 24;
inline constexpr int Connections = 25;
inline constexpr int Elements = 26;
inline constexpr int Name = 27;
inline constexpr int Copy = 28;
inline constexpr int Delete = 29;
inline constexpr int Reflect = 30;  // "Reflex"
inline constexpr int Invert = 31;
inline constexpr int Ok = 32;
inline constexpr int Type = 33;
inline constexpr int Setup = 34;
inline constexpr int Files = 35;
inline constexpr int Resolution = 36;
inline constexpr int By = 37;
inline constexpr int Brazil = 38;
inline constexpr int Saving = 39;
inline constexpr int Loading = 40;
inline constexpr int Continue = 41;
inline constexpr int Abort = 42;
inline constexpr int Yes = 43;
inline constexpr int No = 44;
inline constexpr int Confirm = 45;
inline constexpr int Wait = 46;
inline constexpr int Subdir = 47;
inline constexpr int Directory = 48;  // "Diretory"
inline constexpr int Calculate = 49;
inline constexpr int Language = 50;  // "Idiom"
inline constexpr int Lines = 51;
inline constexpr int Move = 52;
inline constexpr int Extend = 53;
inline constexpr int OhmUnit = 54;
inline constexpr int RatioUnit = 55;
inline constexpr int SecondUnit = 56;
inline constexpr int Delay = 57;
inline constexpr int More = 58;  // names the file selector has no room for
inline constexpr int Tune = 59;  // an element's value stepped with the keys, the plot following
inline constexpr int Count = Tune;  // the last entry

// The unit label appended to a frequency.
inline constexpr int frequencyUnitLabel(bool hertz) { return hertz ? HertzUnit : RadiansPerSecondUnit; }
// The unit label of a quantity's module: volts, volts per volt or ohms.
inline constexpr int moduleUnitLabel(PlotQuantity quantity) {
    switch (quantity) {
        case PlotQuantity::voltage: break;
        case PlotQuantity::ratio: return RatioUnit;
        case PlotQuantity::impedance: return OhmUnit;
    }
    return VoltUnit;
}
}  // namespace labelEntry

namespace captionEntry {
inline constexpr int Node = 1;
inline constexpr int Resolution = 2;
inline constexpr int Shift = 3;  // "M"
inline constexpr int Zoom = 4;
inline constexpr int Dc = 5;
inline constexpr int Ac = 6;
inline constexpr int Volt = 7;
inline constexpr int Decibel = 8;
inline constexpr int Logarithmic = 9;
inline constexpr int Linear = 10;
inline constexpr int RadiansPerSecond = 11;
inline constexpr int Hertz = 12;
inline constexpr int Reflect = 13;
inline constexpr int Invert = 14;
inline constexpr int Vertical = 15;
inline constexpr int Horizontal = 16;
inline constexpr int Include = 17;
inline constexpr int Delete = 18;
inline constexpr int Wire = 19;
inline constexpr int Nodes = 20;
inline constexpr int Setup = 21;
inline constexpr int End = 22;
}  // namespace captionEntry

}  // namespace tirenka

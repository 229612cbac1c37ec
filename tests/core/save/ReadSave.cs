// ReadSave FILE: reads a save with the standard library's own binary formatter and prints what it holds, a line for
// each key in key order, as the listings beside the samples do. The records are declared here afresh from the names
// and fields that the save stores, so none of the game's own reading is involved.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

namespace Orvex {

public enum BodyPart { Preset, Head, UpperBody, LowerBody }
public enum LevelType { Regular, Alternative, Boss, Challenge }

public class InGameCurrency {
    public enum CurrencyType { Battery, ArcadeToken }
}

[Serializable]
public class FragmentData {
    public string id;
    public int levelId;
    public bool used;
}

[Serializable]
public class MissionData {
    public int id;
    public int actionCount;
    public bool claimed;
}

[Serializable]
public struct CharacterPart {
    public BodyPart type;
    public int id;
}

[Serializable]
public class CharacterPartData {
    public CharacterPart part;
    public bool isSeen;
}

[Serializable]
public class LevelStarsData {
    public int levelId;
    public int stars;
    public LevelType levelType;
}

[Serializable]
public class DailyChallengeData {
    public int id;
    public List<string> completedItems;
    public bool claimed;
    public int rewardId;
}

[Serializable]
public class ArcadeGameData {
    public int gameId;
    public int lastCompletedDifficulty;
    public int lastRedeemedPack;
}

[Serializable]
public struct CharacterState {
    public int headId;
    public int upperBodyId;
    public int lowerBodyId;
    public int primaryColorId;
    public int secondaryColorId;
}

// What a later version of the game stores in the foreign sample.
[Serializable]
public class FutureRecord {
    public long big;
    public double ratio;
    public string note;
    public FutureRecord next;
}

/// Takes every library that the file names, but the standard one, to be this program.
class OwnTypes : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        return Type.GetType(typeName + ", " + assemblyName, OwnLibrary, null, true);
    }

    static Assembly OwnLibrary(AssemblyName name) {
        return name.Name == "mscorlib" ? typeof(object).Assembly : typeof(OwnTypes).Assembly;
    }
}

static class ReadSave {
    static int Main(string[] args) {
        Hashtable table;
        using (FileStream file = File.OpenRead(args[0]))
            table = (Hashtable)new BinaryFormatter { Binder = new OwnTypes() }.Deserialize(file);
        foreach (string key in table.Keys.Cast<string>().OrderBy(key => key, StringComparer.Ordinal))
            Console.WriteLine("{0} = {1}", key, Show(table[key]));
        return 0;
    }

    /// `"text"`, `[items]`, `{key: value, ...}` in order, `Name(field: value, ...)`, and a time to the tick.
    static string Show(object value) {
        if (value == null) return "null";
        if (value is string) return "\"" + value + "\"";
        if (value is bool) return (bool)value ? "true" : "false";
        if (value is DateTime)
            return ((DateTime)value).ToString("yyyy-MM-ddTHH:mm:ss.fffffff", CultureInfo.InvariantCulture);
        if (value is Enum) return value.ToString();
        if (value.GetType().IsPrimitive) return ((IFormattable)value).ToString(null, CultureInfo.InvariantCulture);
        if (value is IDictionary) {
            IDictionary dictionary = (IDictionary)value;
            var pairs = dictionary.Keys.Cast<object>().Select(key => Show(key) + ": " + Show(dictionary[key]));
            return "{" + string.Join(", ", pairs.OrderBy(pair => pair, StringComparer.Ordinal)) + "}";
        }
        if (value is IEnumerable) return "[" + string.Join(", ", ((IEnumerable)value).Cast<object>().Select(Show)) + "]";
        var fields = value.GetType().GetFields(BindingFlags.Instance | BindingFlags.Public)
                         .Select(field => field.Name + ": " + Show(field.GetValue(value)));
        return value.GetType().Name + "(" + string.Join(", ", fields) + ")";
    }
}

}

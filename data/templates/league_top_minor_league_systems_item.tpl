[%Pos]<a href="../players/player_[%Player_ID].html">[%Player_Name]</a> [%Text]

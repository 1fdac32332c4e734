<tr class="[%CLASS]"><td><a href="../history/league_[%League_ID]_players_by_letter_[%Letter_Lower].html">[%Letter]</a></td><td class="history_l">[%Playerlist]</td></tr>

<table class="data player_summary">
<tr class="head"><td>[%CAPT1]</td><td>[%CAPT2]</td><td>[%CAPT3]</td><td>[%CAPT4]</td><td>[%CAPT5]</td><td>[%CAPT6]</td><td>[%CAPT7]</td><td>[%CAPT8]</td><td>[%CAPT9]</td><td>[%CAPT10]</td><td>[%CAPT11]</td><td>[%CAPT12]</td><td>[%CAPT13]</td></tr>
<tr><td>[%DATA1]</td><td>[%DATA2]</td><td>[%DATA3]</td><td>[%DATA4]</td><td>[%DATA5]</td><td>[%DATA6]</td><td>[%DATA7]</td><td>[%DATA8]</td><td>[%DATA9]</td><td>[%DATA10]</td><td>[%DATA11]</td><td>[%DATA12]</td><td>[%DATA13]</td></tr>
</table>

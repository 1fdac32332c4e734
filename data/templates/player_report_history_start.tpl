<table class="data player_history">
<tr class="head"><td colspan="2">Player History</td></tr>

<table class="leader_boards">
<tr class="head"><td colspan="4">[%Title]</td></tr>

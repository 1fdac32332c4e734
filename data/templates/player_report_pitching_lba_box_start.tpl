<table class="lba_box">
<tr class="head"><td colspan="3">[%Category]</td></tr>
<tr class="head"><td>Year</td><td>Value</td><td>Rank</td></tr>

<table class="data lba">
<tr class="head"><td colspan="5">[%Title]</td></tr>

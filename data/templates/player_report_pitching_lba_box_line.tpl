<tr class="[%CLASS] lba_[%BOLD]"><td>[%Year]</td><td>[%Value]</td><td>[%Rank]</td></tr>

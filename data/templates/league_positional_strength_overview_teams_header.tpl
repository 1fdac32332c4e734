<table class="data strength"><tr class="head"><td class="name">Position</td><td>Best Player</td><td>Rank</td><td>Top Prospect</td><td>Organization Rank</td><td>Overall Rank</td></tr>

<table class="history_table" data-league="[%LEAGUE_ID]">

<div class="game_links"><a href="../box_scores/game_box_[%GAME_ID].html">Box Score</a></div>

<h2>Nation</h2>
<p>The players and coaches who come from one nation.</p>

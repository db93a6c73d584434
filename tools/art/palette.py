"""The one palette every generated picture draws from (listed in assets/ui/skin.md)."""

CREAM = "#FFF7EC"      # panel face
PAPER = "#FBEBD6"      # inner areas, rows
SAND = "#E8C9A4"       # borders
TAN = "#C9A27E"        # panel lip / shadow
INK = "#4A3428"        # body text on light surfaces
INK_SOFT = "#7A5F4E"   # secondary text on light surfaces
WHITE = "#FFFFFF"

CORAL = "#E07847"      # primary action
CORAL_DARK = "#C9602F"
TEAL = "#3AA48E"       # secondary / confirm
TEAL_DARK = "#2A8572"
SKY = "#5498DD"        # boy, info
SKY_DARK = "#3A78B8"
ROSE = "#E26D93"       # girl, love
ROSE_DARK = "#C9507A"
GOLD = "#F5C04A"       # money
GOLD_DARK = "#C98F1E"
HEART = "#EF5A6F"      # hearts currency
HEART_DARK = "#C23A50"
RED = "#E25A4E"        # danger, losses
RED_DARK = "#B23A30"
GREEN = "#5CC17A"      # gains, health
GREEN_DARK = "#3A9256"
VIOLET = "#8E74D6"     # advertisement, proficiency
VIOLET_DARK = "#6650AE"
STONE = "#B8AEA4"      # disabled
STONE_DARK = "#8E847A"
SLATE = "#6E7480"      # dead / dark node
NIGHT = "#2A1E18"      # dimming overlay

# Stat colours (intelligence, charm, health, happiness, proficiency).
STATS = {
    "zhis": (SKY, SKY_DARK),
    "meil": (ROSE, ROSE_DARK),
    "jiank": (GREEN, GREEN_DARK),
    "kuail": ("#F5A93B", "#C47A14"),
    "shul": (VIOLET, VIOLET_DARK),
}
